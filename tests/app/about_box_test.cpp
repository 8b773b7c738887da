/*
 * Checks the About window from outside: its text and formatting, its fixed size and position, its
 * modal results, and who owns it once closed. Before each test an application-wide handler is
 * installed that collects errors in a shared list, so a failure while a window is being built can
 * be inspected afterwards. Tests that need a modal window queue their action before exec() starts
 * and check the outcome after it returns. Tests about pixels or scrolling first wait until the
 * window is exposed.
 */
#include "AboutBoxUnit.h"
#include "ApplicationWindows.h"
#include "ExceptionHandler.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>
#include <QTimer>

#include <functional>

namespace {

// Each \n starts a new paragraph, and the tests address paragraphs by number: 0 is the
// introduction, 1 to 3 the ways, 4 the sentence before the terms, 5 to 8 the terms, 9 the last
// line. Adding or removing a line shifts these numbers.
const QString Description = QStringLiteral(
    "Kelvora — программа для решения плоских треугольников. Она находит недостающие стороны и "
    "углы, периметр, площадь и радиусы вписанной и описанной окружностей, решая треугольник "
    "одним из трёх известных способов:\n"
    "по стороне и двум прилежащим к ней углам;\n"
    "по двум сторонам и углу между ними;\n"
    "по трём сторонам.\n"
    "Программа распространяется бесплатно и «как есть» на следующих условиях использования:\n"
    "•\tпрограмму можно свободно копировать и передавать другим людям;\n"
    "•\tпрограммой можно пользоваться дома, в учёбе и на работе без ограничений;\n"
    "•\tпри передаче нельзя изменять файлы программы и это описание;\n"
    "•\tавторы не дают никаких гарантий и не отвечают за последствия использования программы.\n"
    "© 2025–2026, команда Kelvora");

// What the application-wide handler receives during a test.
QStringList& ReportedErrors() {
    // The list outlives each test, so init() has to empty it.
    static QStringList errors;
    return errors;
}

// Where the ink of a paragraph's first line starts, in pixels of the text box's viewport: its
// bullet, the first blank column after it, and its text.
struct FirstLineInk {
    // -1 means not found. Each column is set only after the one before it, so text >= 0 implies
    // that the other two are set.
    int bullet = -1, bulletEnd = -1, text = -1;
};

// Scrolls the paragraph into view, grabs the viewport and scans its pixel columns from the left. A
// bullet inked in columns 30 to 34 with text from column 48 gives 30, 35 and 48.
FirstLineInk InkOfFirstLine(QTextEdit& edit, const QTextBlock& block) {
    const QRectF bounds = edit.document()->documentLayout()->blockBoundingRect(block);
    // The scroll bar limits the value to its range, so a paragraph near the end may not reach the
    // top edge. The position below is therefore computed from the value actually reached: a
    // paragraph at 120 with a maximum of 80 lies at 40.
    edit.verticalScrollBar()->setValue(qFloor(bounds.top()));
    const QImage image = edit.viewport()->grab().toImage();
    const QTextLine line = block.layout()->lineAt(0);
    const int top = qFloor(bounds.top() + line.y()) - edit.verticalScrollBar()->value();
    // Keeps the rows read by pixel() inside the image when the line runs past the lower edge.
    const int bottom = qMin(top + qCeil(line.height()), image.height());
    FirstLineInk ink;
    // The caller then gets three times -1, a gap of 0, which fails the check for a gap.
    if (top < 0)
        return ink;
    for (int x = 0; x < image.width() && ink.text < 0; ++x) {
        bool inked = false;
        // One dark pixel is enough to ink the column; paler ones, such as faint smoothed edges, do
        // not count.
        for (int y = top; y < bottom && !inked; ++y)
            inked = qGray(image.pixel(x, y)) < 128;
        // The branches act as three states in a row: look for ink, then for a blank column, then
        // for ink again. A column can fill one field only.
        if (inked && ink.bullet < 0)
            ink.bullet = x;
        else if (!inked && ink.bullet >= 0 && ink.bulletEnd < 0)
            ink.bulletEnd = x;
        else if (inked && ink.bulletEnd >= 0)
            ink.text = x;
    }
    return ink;
}

// Runs the window modally and acts on it once it is open; returns exec()'s result.
int ExecAndThen(TAboutBox& box, const std::function<void(TAboutBox&)>& action) {
    // The timer can fire only when an event loop runs, which is the one exec() starts below, so
    // the action finds the window open. The action is captured by value, the window by reference.
    QTimer::singleShot(0, &box, [&box, action] {
        action(box);
        if (box.isVisible()) // a step that should not close it: close by the caption
            box.close();
    });
    return box.exec();
}

// Whether a timer with an interval fires in this process. Under Wine, Qt's event dispatcher for
// Windows gets no window when Wine cannot make one at the program's start (it warns
// "CreateWindow() for QEventDispatcherWin32 internal window failed"); such timers never fire
// then, and an animated click never lands.
bool IntervalTimersFire() {
    // Returns as soon as the flag is set, normally after some 20 ms; only a negative answer costs
    // the full two seconds.
    bool fired = false;
    QTimer::singleShot(20, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 2000);
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ReportedErrors().clear();
        // Installed before a test creates its window, so that errors raised in the constructor are
        // recorded too.
        SetExceptionHandler([](QObject*, const std::exception& error) {
            ReportedErrors() << QString::fromUtf8(error.what());
        });
    }
    void cleanup() { SetExceptionHandler({}); }

    void ShowsDescription() {
        TAboutBox box;
        QVERIFY2(ReportedErrors().isEmpty(), qPrintable(ReportedErrors().join('\n')));
        const QTextDocument& document = *box.AboutBoxRichEdit->document();
        // Plain text holds no bullets for list items, while the terms' bullets and tabs are real
        // characters. That is why only the terms have them in Description.
        QCOMPARE(document.toPlainText(), Description);

        const QTextBlock first = document.firstBlock();
        // A fragment is a run of characters with one format, so this text matches only if the bold
        // ends right after the name.
        const QTextFragment name = first.begin().fragment();
        QCOMPARE(name.text(), QStringLiteral("Kelvora"));
        QVERIFY(name.charFormat().fontWeight() >= QFont::Bold);
        QVERIFY(first.begin() != first.end());
        QVERIFY((++first.begin()).fragment().charFormat().fontWeight() < QFont::Bold);

        // The three ways form a bulleted list, its text at the list's own indent; the four
        // terms are bullet characters hanging to the left of their text.
        const QTextList* ways = document.findBlockByNumber(1).textList();
        // textList() is null for a paragraph outside a list; the lines below dereference it.
        QVERIFY(ways);
        // Together with the loop below, the count shows that the list holds paragraphs 1 to 3 and
        // no others.
        QCOMPARE(ways->count(), 3);
        QCOMPARE(ways->format().style(), QTextListFormat::ListDisc);
        for (int number = 1; number <= 3; ++number) {
            const QTextBlock way = document.findBlockByNumber(number);
            QCOMPARE(way.textList(), ways);
            QCOMPARE(way.blockFormat().leftMargin(), 48.0);
            QCOMPARE(way.blockFormat().textIndent(), 0.0);
        }
        for (int number = 5; number <= 8; ++number) {
            const QTextBlock term = document.findBlockByNumber(number);
            QVERIFY(!term.textList());
            QVERIFY(term.text().startsWith(QStringLiteral("•\t")));
            // A negative indent with a positive margin makes the hanging first line: a margin of
            // 48 and an indent of -18, for instance, start it at 30.
            QVERIFY(term.blockFormat().textIndent() < 0);
            QVERIFY(term.blockFormat().leftMargin() > 0);
        }
    }

    // Both lists look as a word processor shows them: the bullet at the first-line indent,
    // apart from the text, which starts at the left indent.
    void BothListsShowAGap() {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTextEdit& edit = *box.AboutBoxRichEdit;
        const QTextDocument& document = *edit.document();
        // Each call scrolls the text box for its own paragraph; only horizontal positions are
        // compared, so the two scroll positions may differ.
        const FirstLineInk way = InkOfFirstLine(edit, document.findBlockByNumber(1));
        const FirstLineInk term = InkOfFirstLine(edit, document.findBlockByNumber(5));
        const QString columns = QStringLiteral("list %1-%2 %3, terms %4-%5 %6")
                                    .arg(way.bullet)
                                    .arg(way.bulletEnd)
                                    .arg(way.text)
                                    .arg(term.bullet)
                                    .arg(term.bulletEnd)
                                    .arg(term.text);
        QVERIFY2(way.text - way.bulletEnd >= 10, qPrintable(columns));
        QVERIFY2(qAbs(way.bullet - term.bullet) <= 2, qPrintable(columns));
        // Can be exact because both paragraphs begin with the same letter, whose ink starts
        // equally far from its origin.
        QVERIFY2(way.text == term.text, qPrintable(columns));
    }

    void TwoOpeningsShowTheSameText() {
        auto* first = new TAboutBox();
        OwnByApplication(first);
        ExecAndThen(*first, [](TAboutBox& box) { box.OKButton->click(); });
        auto* second = new TAboutBox();
        OwnByApplication(second);
        ExecAndThen(*second, [](TAboutBox& box) { box.OKButton->click(); });

        // The first window still exists while the second is made, so the addresses must differ;
        // the lines below read both after closing.
        QVERIFY(first != second);
        QCOMPARE(first->AboutBoxRichEdit->toPlainText(), Description);
        QCOMPARE(second->AboutBoxRichEdit->toPlainText(), Description);
        QVERIFY(!first->isVisible() && !second->isVisible()); // hidden, not deleted
    }

    // Every way of pressing OK gives 1. Closing by the caption gives 2, which is neither of
    // QDialog's own codes, 0 and 1.
    void ModalResult_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("click OK") << "click" << 1;
        QTest::newRow("Enter") << "enter" << 1;
        QTest::newRow("Return") << "return" << 1;
        QTest::newRow("Space") << "space" << 1;
        QTest::newRow("Alt+O accelerator") << "alt+o" << 1;
        QTest::newRow("caption close") << "close" << 2;
        QTest::newRow("Escape does nothing, then caption close") << "escape" << 2;
    }
    void ModalResult() {
        QFETCH(QString, action);
        QFETCH(int, result);
        TAboutBox box;
        bool stillOpenAfterEscape = false;
        // These flags start as true so that rows which never touch them pass the checks at the
        // end.
        bool closedInTime = true;
        bool timersFire = true;
        bool activated = true;
        QWidget* focused = nullptr;
        // The action only records what it sees. A failed QVERIFY inside it would return from the
        // lambda alone, not from the test.
        const int returned = ExecAndThen(box, [&](TAboutBox& open) {
            focused = open.focusWidget();
            if (action == QLatin1String("click"))
                QTest::mouseClick(open.OKButton, Qt::LeftButton);
            else if (action == QLatin1String("enter"))
                QTest::keyClick(focused, Qt::Key_Enter);
            else if (action == QLatin1String("return"))
                QTest::keyClick(focused, Qt::Key_Return);
            else if (action == QLatin1String("space"))
                QTest::keyClick(focused, Qt::Key_Space);
            else if (action == QLatin1String("alt+o")) {
                // The accelerator is a window shortcut: it works in the active window. The
                // offscreen platform of Qt for Windows may be slow to activate it, under load.
                open.activateWindow();
                QApplication::setActiveWindow(&open);
                activated = QTest::qWaitForWindowActive(&open);
                if (activated)
                    QTest::keyClick(open.windowHandle(), Qt::Key_O, Qt::AltModifier);
                // A shortcut animates the click, which lands a moment later.
                closedInTime = QTest::qWaitFor([&open] { return !open.isVisible(); }, 5000);
                // Asked only after a timeout, to tell a process without working timers from a
                // shortcut that did not close the window.
                if (!closedInTime)
                    timersFire = IntervalTimersFire();
            } else if (action == QLatin1String("escape")) {
                QTest::keyClick(focused, Qt::Key_Escape);
                // Read before ExecAndThen closes the window, since the result 2 alone would not
                // show that Escape left it open.
                stillOpenAfterEscape = open.isVisible();
            }
        });
        QCOMPARE(focused, box.OKButton);
        QVERIFY2(activated, "the About box did not become the active window");
        // Comes before the check of closedInTime, which would otherwise fail for want of timers.
        if (!timersFire)
            QSKIP("timers with an interval do not fire in this process (see the warning above)");
        QVERIFY(closedInTime);
        QCOMPARE(returned, result);
        QCOMPARE(box.result(), result);
        QVERIFY(!box.isVisible());
        if (action == QLatin1String("escape"))
            QVERIFY(stillOpenAfterEscape);
    }

    void Layout() {
        TAboutBox box;
        QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(box.windowTitle(), QStringLiteral("О программе ..."));
        QCOMPARE(box.size(), QSize(419, 263));
        QCOMPARE(box.font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(box.font().pixelSize(), 11);

        QCOMPARE(box.OKButton->objectName(), QStringLiteral("OKButton"));
        QCOMPARE(box.OKButton->text(), QStringLiteral("&OK"));
        // The button ends at 336 + 75 = 411, leaving 8 pixels to the right edge, as the label has
        // on the left. It starts 7 pixels below the text box, which ends at 32 + 193 = 225.
        QCOMPARE(box.OKButton->geometry(), QRect(336, 232, 75, 25));
        // With neither property set, Enter and Return in ModalResult do not get their effect from
        // Qt's default button handling.
        QVERIFY(!box.OKButton->isDefault());
        QVERIFY(!box.OKButton->autoDefault());

        QCOMPARE(box.AboutBoxRichEdit->objectName(), QStringLiteral("AboutBoxRichEdit"));
        QCOMPARE(box.AboutBoxRichEdit->geometry(), QRect(0, 32, 419, 193));
        QVERIFY(box.AboutBoxRichEdit->isReadOnly());
        QVERIFY(box.AboutBoxRichEdit->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(box.AboutBoxRichEdit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box.AboutBoxRichEdit->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(box.AboutBoxRichEdit->lineWrapMode(), QTextEdit::WidgetWidth);

        QCOMPARE(box.ProgramNameLabel->objectName(), QStringLiteral("ProgramNameLabel"));
        QCOMPARE(box.ProgramNameLabel->text(), QStringLiteral("Kelvora 1.4"));
        QCOMPARE(box.ProgramNameLabel->pos(), QPoint(8, 4));
        const QFont nameFont = box.ProgramNameLabel->font();
        QCOMPARE(nameFont.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(nameFont.pixelSize(), 19);
        QVERIFY(nameFont.bold());

        // The button comes first in the tab order, the description second.
        QCOMPARE(box.OKButton->nextInFocusChain(), box.AboutBoxRichEdit);
    }

    void CannotBeResized() {
        TAboutBox box;
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags.testFlag(Qt::Tool));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        // Equal minimum and maximum sizes hold the window against both requests below, resize()
        // and showMaximized().
        QCOMPARE(box.minimumSize(), QSize(419, 263));
        QCOMPARE(box.maximumSize(), QSize(419, 263));
        box.show();
        box.resize(800, 600);
        box.showMaximized();
        QCOMPARE(box.size(), QSize(419, 263));
    }

    void OpensAtTheTopOfTheDescription() {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.AboutBoxRichEdit->textCursor().position(), 0);
        QCOMPARE(box.AboutBoxRichEdit->verticalScrollBar()->value(), 0);
    }

    void CentredOnTheDesktop() {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The available area leaves out space reserved by the desktop, such as a taskbar, and
        // frameGeometry() counts the caption and borders.
        const QPoint centre = box.screen()->availableGeometry().center();
        const QPoint offset = box.frameGeometry().center() - centre;
        // Allows for integer rounding of the two centres. The length is the sum of both offsets,
        // so 1,1 passes and 2,1 fails.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    // The description scrolls vertically within its box, wrapped at its width.
    void LongTextScrollsVertically() {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The unbroken run of 200 letters tests wrapping without a space to break at; the 40 line
        // breaks make the text far taller than the box's 193 pixels.
        box.AboutBoxRichEdit->append(QString(200, u'x') + QString(40, u'\n'));
        QTRY_VERIFY(box.AboutBoxRichEdit->verticalScrollBar()->isVisible());
        QVERIFY(!box.AboutBoxRichEdit->horizontalScrollBar()->isVisible());
    }

    // A missing resource reaches the application-wide handler and the window still opens, empty.
    void MissingDescriptionIsReported() {
        // The resource is absent only while the window is constructed. It is registered again
        // before any check, because a failed check returns at once and would leave later tests
        // without it.
        Q_CLEANUP_RESOURCE(about_text);
        TAboutBox box;
        Q_INIT_RESOURCE(about_text);
        QCOMPARE(ReportedErrors().size(), 1);
        QVERIFY2(ReportedErrors().first().contains(QStringLiteral(":/RTF/AboutBoxText")),
                 qPrintable(ReportedErrors().first()));
        QVERIFY(box.AboutBoxRichEdit->document()->isEmpty());
        QCOMPARE(ExecAndThen(box, [](TAboutBox& open) { open.OKButton->click(); }), 1);
    }

    // Closed windows stay in memory until the application's owner lets them go.
    void ApplicationOwnsWindows() {
        // A QPointer becomes null when its object is destroyed, so it can tell a hidden window
        // from a deleted one.
        QPointer<TAboutBox> box = new TAboutBox();
        OwnByApplication(box);
        ExecAndThen(*box, [](TAboutBox& open) { open.close(); });
        QVERIFY(box);
        QVERIFY(!box->isVisible());
        QObject* owner = qApp->findChild<QObject*>(QStringLiteral("ApplicationWindows"),
                                                   Qt::FindDirectChildrenOnly);
        QVERIFY(owner);
        // Must destroy the closed window as well, which the pointer then shows.
        delete owner;
        QVERIFY(!box);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
