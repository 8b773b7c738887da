// In a Russian locale, with Qt's translations installed as the programs install them at
// start-up: what Qt itself shows (the save dialog with its listing, the edit boxes' context menu,
// the detail of a file error) is Russian, while the message boxes keep the captions and buttons
// the program gives them.
#include "QtTranslations.h"
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QStringList TextsOf(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut
    return texts;
}

template <typename Widget> QStringList TextsOf(const QList<Widget*>& widgets) {
    QStringList texts;
    for (const Widget* widget : widgets)
        if (!widget->text().isEmpty())
            texts << widget->text();
    texts.sort();
    return texts;
}

// A text with a Latin letter and no Cyrillic one.
bool IsEnglish(const QString& text) {
    bool latin = false;
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic)
            return false;
        latin = latin || (c.isLetter() && c.script() == QChar::Script_Latin);
    }
    return latin;
}

// The type column of the detail view's rows by name, once the file system model has listed them.
QHash<QString, QString> TypesShown(const QTreeView& view, int rows) {
    const QAbstractItemModel& model = *view.model();
    if (!QTest::qWaitFor([&] { return model.rowCount(view.rootIndex()) == rows; }, 10000))
        return {};
    QHash<QString, QString> types;
    for (int row = 0; row < rows; ++row)
        types.insert(model.index(row, 0, view.rootIndex()).data().toString(),
                     model.index(row, 2, view.rootIndex()).data().toString());
    return types;
}

// What the dialog shows of its own: labels, buttons, tool tips, the titles of the detail view's
// columns and each row's size and type; not the names of files and folders, the paths and the
// program's own filters.
QStringList OwnTexts(const QFileDialog& dialog, const QTreeView& view) {
    QStringList texts;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
    }
    const QAbstractItemModel& model = *view.model();
    for (int column = 0; column < model.columnCount(view.rootIndex()); ++column) {
        if (!view.isColumnHidden(column))
            texts << model.headerData(column, Qt::Horizontal).toString();
    }
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row)
        for (int column : {1, 2})
            texts << model.index(row, column, view.rootIndex()).data().toString();
    return texts;
}

// The type the save dialog's listing gives a folder: Qt names it as the system's file manager
// does, "File Folder" on Windows (Russian Explorer's "Папка с файлами"), "Folder" elsewhere.
QString FolderType() {
#ifdef Q_OS_WIN
    return QStringLiteral("Папка с файлами");
#else
    return QStringLiteral("Папка");
#endif
}

// The types the listing of the computer gives its drives, sorted: the root's on Linux. Under Wine
// the drives are C: and Z:, Wine's drive of the machine's root folder, which Qt for Windows lists
// as a folder.
QStringList DriveTypes() {
#ifdef Q_OS_WIN
    return {QStringLiteral("Диск"), FolderType()};
#else
    return {QStringLiteral("Диск")};
#endif
}

// The detail of the error of a file opened in a folder that does not exist. On Linux it is the
// C library's message, which Qt's catalogue translates; on Windows the system's own message for
// the error, in the user's language.
QString MissingFolderDetail() {
#ifdef Q_OS_WIN
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr,
                   ERROR_PATH_NOT_FOUND, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                   reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString detail = QString::fromWCharArray(text).trimmed();
    LocalFree(text);
    return detail;
#else
    return QStringLiteral("Файл или каталог не существует");
#endif
}

} // namespace

class RussianQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(CommaLocale());
        QVERIFY(InstallQtTranslations(*qApp));
    }

    void saveDialog() {
        WindowDriver d;
        QString title;
        QStringList buttons;
        QStringList labels;
        SetSaveFileResponder([&](QFileDialog& dialog) -> std::optional<QString> {
            dialog.show();
            title = dialog.windowTitle();
            buttons = TextsOf(dialog.findChildren<QPushButton*>());
            labels = TextsOf(dialog.findChildren<QLabel*>());
            return std::nullopt;
        });
        QTest::keyClick(&d.w(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("Сохранить как"));
        QCOMPARE(buttons, (QStringList{"&Сохранить", "Отмена"}));
        QCOMPARE(labels, (QStringList{"&Имя файла:", "Перейти к:", "Типы файлов:"}));
    }

    // The dialog's listing in detail view: a folder and a report, and the computer's drives.
    // The folder's and the drives' types are ours; Qt's Russian catalogue lacks them.
    void saveDialogListing() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));
        QFile report(dir.filePath(QStringLiteral("отчёт.rtf")));
        QVERIFY(report.open(QIODevice::WriteOnly));
        report.close();
        const int drives = int(QDir::drives().size());
        WindowDriver d;
        QHash<QString, QString> folderTypes, driveTypes;
        QStringList english;
        SetSaveFileResponder([&](QFileDialog& dialog) -> std::optional<QString> {
            dialog.setViewMode(QFileDialog::Detail);
            dialog.setDirectory(dir.path());
            dialog.show();
            const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            if (view == nullptr)
                return std::nullopt;
            folderTypes = TypesShown(*view, 2);
            english = OwnTexts(dialog, *view);
            dialog.setDirectory(QString()); // the computer, as its place in the side bar shows
            driveTypes = TypesShown(*view, drives);
            english += OwnTexts(dialog, *view);
            english.removeIf([](const QString& text) { return !IsEnglish(text); });
            return std::nullopt;
        });
        QTest::keyClick(&d.w(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(folderTypes.value(QStringLiteral("папка")), FolderType());
        QStringList shownDriveTypes = driveTypes.values();
        shownDriveTypes.sort();
        QCOMPARE(shownDriveTypes, DriveTypes());
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'|')));
    }

    void editContextMenu() {
        WindowDriver d;
        const std::unique_ptr<QMenu> menu(d.w().SideABEdit->createStandardContextMenu());
        QCOMPARE(TextsOf(menu->actions()),
                 (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                              "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
    }

    // The shortcuts that the menu shows beside its entries stay as they are.
    void menuShortcutTexts() {
        WindowDriver d;
        QCOMPARE(d.w().FileNewAction->shortcut().toString(QKeySequence::NativeText),
                 QStringLiteral("Ctrl+N"));
        QCOMPARE(d.w().FileSaveReportAction->shortcut().toString(QKeySequence::NativeText),
                 QStringLiteral("Ctrl+S"));
    }

    void fileErrorDetail() {
        QTemporaryDir dir;
        WindowDriver d;
        d.saveAs = dir.filePath("no such folder/report.rtf");
        d.w().FileSaveReportAction->trigger();
        QCOMPARE(d.messages.size(), size_t(1));
        const QString detail = MissingFolderDetail();
        QVERIFY2(!IsEnglish(detail), qPrintable(detail));
        QCOMPARE(d.messages[0].text,
                 QStringLiteral("Произошла внутренняя ошибка :\nНе удалось сохранить файл %1: %2")
                     .arg(*d.saveAs, detail));
    }

    // The real message box, answered by a click on its last button.
    void messageBoxTexts_data() {
        QTest::addColumn<MessageBoxKind>("kind");
        QTest::addColumn<MessageBoxButtons>("buttons");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttonTexts");
        QTest::newRow("warning") << MessageBoxKind::Warning << MessageBoxButtons::Ok << "Warning"
                                 << QStringList{"OK"};
        QTest::newRow("error") << MessageBoxKind::Error << MessageBoxButtons::Ok << "Error"
                               << QStringList{"OK"};
        QTest::newRow("confirmation")
            << MessageBoxKind::Confirmation << MessageBoxButtons::YesNoCancel << "Confirm"
            << QStringList{"&No", "&Yes", "Cancel"};
    }
    void messageBoxTexts() {
        QFETCH(MessageBoxKind, kind);
        QFETCH(MessageBoxButtons, buttons);
        QFETCH(QString, title);
        QFETCH(QStringList, buttonTexts);
        SetMessageBoxResponder(nullptr);
        QString shownTitle;
        QStringList shownButtons;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            poll.stop();
            shownTitle = box->windowTitle();
            shownButtons = TextsOf(box->findChildren<QPushButton*>());
            QTest::mouseClick(box->buttons().constLast(), Qt::LeftButton);
        });
        poll.start(10);
        // A guard that ends with this row, so that it cannot close a later row's box.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, this, [] {
            if (QWidget* stuck = QApplication::activeModalWidget())
                stuck->close();
        });
        guard.start(10000);
        ShowMessageBox(kind, QStringLiteral("Текст"), buttons);
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownButtons, buttonTexts);
    }
};

QTEST_MAIN(RussianQtTest)
#include "tst_RussianQt.moc"
