#pragma once

// Drives the real main window as a user would (clicks, keys), answers its message boxes and
// the save dialog through their seams, and reads back what the window shows.

#include "MainUnit.h"
#include "MessageBox.h"
#include "RichEdit.h"
#include "SaveFileDialog.h"

#include <QCheckBox>
#include <QColor>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <deque>
#include <memory>
#include <optional>

struct ShownMessage {
    MessageBoxKind kind;
    QString text;
    MessageBoxButtons buttons;
};

// One paragraph of the report with the attributes it is shown with.
struct ReportLine {
    QString text;
    bool bold;
    qreal pointSize;
    QColor color;
};

class WindowDriver {
public:
    WindowDriver() {
        SetMessageBoxResponder(
            [this](MessageBoxKind kind, const QString& text, MessageBoxButtons buttons) {
                messages.push_back({kind, text, buttons});
                if (answers.empty())
                    return buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok
                                                            : MessageBoxAnswer::Cancel;
                const MessageBoxAnswer answer = answers.front();
                answers.pop_front();
                return answer;
            });
        SetSaveFileResponder([this](QFileDialog& dialog) {
            lastDialogFilters = dialog.nameFilters();
            lastDialogSelectedFilter = dialog.selectedNameFilter();
            lastDialogOptions = dialog.options();
            lastDialogSuffix = dialog.defaultSuffix();
            return saveAs;
        });
        window = std::make_unique<TMainForm>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the main window was not shown");
    }
    ~WindowDriver() {
        window.reset();
        SetMessageBoxResponder(nullptr);
        SetSaveFileResponder(nullptr);
    }

    TMainForm& w() { return *window; }

    void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center()); }
    void click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // Replaces the text of an edit box by typing, as a user selecting all and typing would.
    void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }
    void solve() { click(window->SolveTriangleButton); }

    // Ticks the three sides (those not ticked yet) and types their lengths.
    void enterSides(const QString& ab, const QString& bc, const QString& ac) {
        for (QCheckBox* box :
             {window->SideABCheckBox, window->SideBCCheckBox, window->SideACCheckBox})
            if (!box->isChecked())
                click(box);
        type(window->SideABEdit, ab);
        type(window->SideBCEdit, bc);
        type(window->SideACEdit, ac);
    }
    // Ticks and types parameters given as NAME=VALUE (AB, BC, AC, Alpha, Beta, Gamma) or
    // NAME=X;Y (the points A, B and C), in the order given.
    void enter(const QStringList& parameters) {
        TMainForm& w = *window;
        const QHash<QString, std::pair<QCheckBox*, QList<QLineEdit*>>> fields{
            {"AB", {w.SideABCheckBox, {w.SideABEdit}}},
            {"BC", {w.SideBCCheckBox, {w.SideBCEdit}}},
            {"AC", {w.SideACCheckBox, {w.SideACEdit}}},
            {"Alpha", {w.AngleAlphaCheckBox, {w.AngleAlphaEdit}}},
            {"Beta", {w.AngleBetaCheckBox, {w.AngleBetaEdit}}},
            {"Gamma", {w.AngleGammaCheckBox, {w.AngleGammaEdit}}},
            {"A", {w.PointACheckBox, {w.PointAXEdit, w.PointAYEdit}}},
            {"B", {w.PointBCheckBox, {w.PointBXEdit, w.PointBYEdit}}},
            {"C", {w.PointCCheckBox, {w.PointCXEdit, w.PointCYEdit}}},
        };
        for (const QString& parameter : parameters) {
            const QStringList nameValue = parameter.split(u'=');
            const auto& [box, edits] = fields.value(nameValue[0]);
            click(box);
            const QStringList values = nameValue[1].split(u';');
            for (qsizetype i = 0; i < edits.size(); ++i)
                type(edits[i], values[i]);
        }
    }
    // Sides 3, 4 and 5, the first written with a decimal separator.
    void enterThreeFourFive(QChar separator = u'.') {
        enterSides(QStringLiteral("3") + separator + u'0', QStringLiteral("4"),
                   QStringLiteral("5"));
    }

    QStringList methodTexts() const {
        QStringList texts;
        for (int i = 0; i < window->ApplicableMethodsListBox->count(); ++i)
            texts << window->ApplicableMethodsListBox->item(i)->text();
        return texts;
    }

    QList<ReportLine> report() const {
        QList<ReportLine> lines;
        const QTextDocument* document = window->ResultsRichEdit->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QTextCharFormat format = block.charFormat();
            const auto fragment = block.begin();
            if (!fragment.atEnd())
                format = fragment.fragment().charFormat();
            lines.push_back({block.text(), format.fontWeight() >= QFont::Bold,
                             format.fontPointSize(), format.foreground().color()});
        }
        // The empty page is one empty paragraph.
        if (lines.size() == 1 && lines.front().text.isEmpty())
            lines.clear();
        return lines;
    }
    QStringList reportTexts() const {
        QStringList texts;
        for (const ReportLine& line : report())
            texts << line.text;
        return texts;
    }

    std::deque<MessageBoxAnswer> answers;
    std::vector<ShownMessage> messages;
    std::optional<QString> saveAs;
    QStringList lastDialogFilters;
    QString lastDialogSelectedFilter;
    QFileDialog::Options lastDialogOptions;
    QString lastDialogSuffix;

private:
    std::unique_ptr<TMainForm> window;
};

// Sets the default locale for one test and restores the previous one afterwards.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : previous(QLocale()) {
        QLocale::setDefault(locale);
    }
    ~LocaleScope() { QLocale::setDefault(previous); }

private:
    QLocale previous;
};

inline QLocale PointLocale() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
inline QLocale CommaLocale() {
    return QLocale(QLocale::Russian, QLocale::Russia);
}
