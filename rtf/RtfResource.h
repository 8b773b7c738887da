#pragma once

class QString;
class QTextDocument;

// Replaces the document's content with the RTF document stored at a resource path (for example
// ":/RTF/AboutBoxText"). Throws ResourceError when the resource cannot be opened, leaving the
// document empty, and RtfError naming the resource when its content cannot be read, leaving
// what was read. The resource is closed in every case.
void LoadRtfResource(const QString& path, QTextDocument& document);
