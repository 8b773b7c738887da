// An exception escaping any kind of handler of the real main window (an action, a check box's
// click, an edit box's text change, a window event) is shown by the error box, and the program
// keeps running. Handlers are connected through Guarded() as the window connects its own;
// window events reach the last net of the application object, so it is a GuardedApplication
// here as in the program.
#include "ExceptionHandler.h"
#include "Exceptions.h"
#include "GuardedApplication.h"
#include "WindowDriver.h"

#include <QAction>
#include <QEvent>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

enum class Handler { Action, CheckBoxClick, EditTextChange, WindowEvent };
enum class Thrown { Engine, File, Standard, OutOfMemory, NotAnException };

// Throws the kind of exception the first time it is called, and nothing afterwards.
class OneThrow {
public:
    explicit OneThrow(Thrown kind) : FKind(kind) {}

    void operator()() {
        if (!FArmed)
            return;
        FArmed = false;
        switch (FKind) {
        case Thrown::Engine:
            throw ETriangleDoesntExists();
        case Thrown::File:
            throw Exception("Не удалось сохранить файл /tmp/x.rtf: No space left on device");
        case Thrown::Standard:
            throw std::runtime_error("unexpected state");
        case Thrown::OutOfMemory:
            throw std::bad_alloc();
        case Thrown::NotAnException:
            throw 42;
        }
    }
    bool fired() const { return !FArmed; }

private:
    Thrown FKind;
    bool FArmed = true;
};

// Throws from the first key press on the object it filters, as a faulty event handler would.
// (A key press: an exception that crosses Qt's own handling of a mouse press skips its clean-up
// and leaves a few of Qt's event objects unfreed, one reason why the window's handlers go
// through Guarded() and the application's net is only the last one.)
class ThrowingFilter : public QObject {
public:
    explicit ThrowingFilter(OneThrow& thrower) : FThrower(thrower) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            FThrower();
        return false;
    }

private:
    OneThrow& FThrower;
};

} // namespace

class HandlerExceptionsTest : public QObject {
    Q_OBJECT

private slots:
    // The numbers typed below are written with a decimal point, whatever the user's locale is.
    void initTestCase() { QLocale::setDefault(PointLocale()); }

    void escapingExceptionIsShown_data() {
        QTest::addColumn<Handler>("handler");
        QTest::addColumn<Thrown>("thrown");
        QTest::addColumn<QString>("message");
        const struct {
            const char* name;
            Handler handler;
        } handlers[] = {{"action", Handler::Action},
                        {"check box click", Handler::CheckBoxClick},
                        {"edit box text change", Handler::EditTextChange},
                        {"window event", Handler::WindowEvent}};
        const struct {
            const char* name;
            Thrown thrown;
            const char* message;
        } exceptions[] = {
            {"engine", Thrown::Engine, "Треугольник с заданными параметрами существовать не может"},
            {"file", Thrown::File, "Не удалось сохранить файл /tmp/x.rtf: No space left on device"},
            {"standard", Thrown::Standard, "unexpected state"},
            {"out of memory", Thrown::OutOfMemory, "std::bad_alloc"},
            {"not an exception class", Thrown::NotAnException, "Unknown exception"},
        };
        for (const auto& h : handlers)
            for (const auto& e : exceptions)
                QTest::addRow("%s, %s", h.name, e.name)
                    << h.handler << e.thrown << QString::fromUtf8(e.message);
    }
    void escapingExceptionIsShown() {
        QFETCH(Handler, handler);
        QFETCH(Thrown, thrown);
        QFETCH(QString, message);
        QVERIFY(dynamic_cast<GuardedApplication*>(QCoreApplication::instance()) != nullptr);

        WindowDriver d;
        TMainForm& w = d.w();
        OneThrow thrower(thrown);
        auto throwing = [&thrower] { thrower(); };
        ThrowingFilter filter(thrower);
        switch (handler) {
        case Handler::Action:
            QObject::connect(w.FileNewAction, &QAction::triggered, &w,
                             Guarded(w.FileNewAction, throwing));
            QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
            break;
        case Handler::CheckBoxClick:
            QObject::connect(w.PointACheckBox, &QCheckBox::toggled, &w,
                             Guarded(w.PointACheckBox, throwing));
            d.click(w.PointACheckBox);
            // The window's own handler of the click ran: the method list was rebuilt.
            QVERIFY(w.Solver().DefinedA);
            break;
        case Handler::EditTextChange:
            QObject::connect(w.PointAXEdit, &QLineEdit::textChanged, &w,
                             Guarded(w.PointAXEdit, throwing));
            d.type(w.PointAXEdit, "7");
            break;
        case Handler::WindowEvent:
            w.PointBCheckBox->installEventFilter(&filter);
            w.PointBCheckBox->setFocus();
            QTest::keyClick(w.PointBCheckBox, Qt::Key_Space);
            QVERIFY(!w.PointBCheckBox->isChecked()); // the box never saw the key
            break;
        }
        QVERIFY(thrower.fired());
        QCOMPARE(d.messages.size(), size_t(1));
        QCOMPARE(d.messages[0].kind, MessageBoxKind::Error);
        QCOMPARE(d.messages[0].buttons, MessageBoxButtons::Ok);
        QCOMPARE(d.messages[0].text, QStringLiteral("Произошла внутренняя ошибка :\n") + message);

        // The program keeps running: the same control works again, and a solve reports.
        switch (handler) {
        case Handler::Action:
            QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
            break;
        case Handler::CheckBoxClick:
            d.click(w.PointACheckBox);
            QVERIFY(!w.Solver().DefinedA);
            break;
        case Handler::EditTextChange:
            d.type(w.PointAXEdit, "8");
            QCOMPARE(w.PointAXEdit->text(), QStringLiteral("8"));
            break;
        case Handler::WindowEvent:
            QTest::keyClick(w.PointBCheckBox, Qt::Key_Space);
            QVERIFY(w.PointBCheckBox->isChecked());
            d.click(w.PointBCheckBox);
            break;
        }
        d.enterThreeFourFive();
        d.solve();
        QCOMPARE(d.messages.size(), size_t(1));
        QVERIFY(d.reportTexts().contains(QStringLiteral("Результаты:")));
        w.PointBCheckBox->removeEventFilter(&filter);
    }
};

int main(int argc, char* argv[]) {
    GuardedApplication application(argc, argv);
    HandlerExceptionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HandlerExceptions.moc"
