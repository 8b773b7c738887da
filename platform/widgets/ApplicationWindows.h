#pragma once

class QWidget;

// Makes the application object the owner of a top-level window: the window lives on, shown or
// hidden, until the application ends, and is deleted then, before the application object
// itself goes away.
void OwnByApplication(QWidget* window);
