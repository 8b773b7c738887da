// Starts the page's program (the body's data-program) with Qt's loader on the page's canvas,
// says how loading goes and why it failed if it did, and registers the service worker that
// keeps the page for use without a network.
'use strict';
const program = document.body.dataset.program;
const canvas = document.getElementById('screen');
const status = document.getElementById('status');
const loadingStates = {
    'Downloading': 'Загрузка…',
    'Compiling': 'Компиляция…',
    'Downloading/Compiling': 'Загрузка и компиляция…'
};

function say(text) {
    status.textContent = text;
    status.hidden = !text;
}

const loader = QtLoader({
    canvasElements: [canvas],
    showLoader: state => say(loadingStates[state] || state),
    showCanvas: () => {
        say('');
        return canvas;
    },
    showError: () => say('Не удалось запустить программу: ' + (loader.exitText || 'ошибка')),
    showExit: () => say(loader.crashed ? 'Программа завершилась с ошибкой: ' + loader.exitText
                                       : 'Программа завершена.')
});
if (!loader.canLoadQt)
    say('Этот браузер не поддерживает WebAssembly или WebGL.');
else
    loader.loadEmscriptenModule(program);

if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('service-worker.js');
