#pragma once

#include <QByteArray>
#include <QStringView>

// Appends text as the content of an RTF paragraph in code page 1251: ASCII as it is (with \, {
// and } escaped), characters of the code page as \'hh, all others as \uN? with one fallback
// character, tabs as \tab and line separators as \line. Other control characters are dropped.
void AppendRtfText(QByteArray& out, QStringView text);
