#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

// Builds documents shaped like the program's results page: one line per paragraph, each with a
// style, a size and a colour, appended at the end as the report writer does.
class ReportDocument {
public:
    explicit ReportDocument(QTextDocument& document) : FDocument(document) {}

    void AppendLine(const QString& text, bool bold = false, int points = 10,
                    const QColor& color = Qt::black) {
        QTextCharFormat format;
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setFontPointSize(points);
        format.setForeground(color);
        QTextCursor cursor(&FDocument);
        cursor.movePosition(QTextCursor::End);
        if (FLines++ > 0)
            cursor.insertBlock(QTextBlockFormat(), format);
        else
            cursor.setBlockCharFormat(format);
        cursor.insertText(text, format);
    }

    // The report of a triangle with sides 3, 4 and 5.
    void AppendTriangleReport() {
        AppendLine(QStringLiteral("Дано:"), true);
        AppendLine(QStringLiteral("\tAB = 3.00"));
        AppendLine(QStringLiteral("\tBC = 4.00"));
        AppendLine(QStringLiteral("\tAC = 5.00"));
        AppendLine(QString());
        AppendLine(QStringLiteral("Решаем треугольник используя метод решения по трем сторонам"));
        AppendLine(QString());
        AppendLine(QStringLiteral("Результаты:"), true);
        AppendLine(QStringLiteral("\tAlpha = 53.13 градусов"));
        AppendLine(QStringLiteral("\tBeta = 90.00 градусов"));
        AppendLine(QStringLiteral("\tGamma = 36.87 градусов"));
        AppendLine(QStringLiteral("\tПериметр треугольника = 12.00"));
        AppendLine(QStringLiteral("\tПлощадь треугольника = 6.00"));
        AppendLine(QStringLiteral("\tРадиус вписанной окружности = 1.00"));
        AppendLine(QStringLiteral("\tРадиус описанной окружности = 2.50"));
        AppendLine(QString());
    }

private:
    QTextDocument& FDocument;
    int FLines = 0;
};
