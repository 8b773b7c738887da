#pragma once

#include <QTextEdit>

// A rich-text box that shows its document as a page of paper wherever the desktop's colours
// are dark: white, with the document's own colours and black for text that names none, as a
// word processor shows a page on any desktop. On a light palette it takes the palette's colours
// untouched. It follows a palette change at once.
class PaperTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit PaperTextEdit(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FollowPalette();
};
