#pragma once

class QDialog;

// The window set-up shared by the report viewers: minimize and maximize buttons and no
// context-help button, 1300 x 768, the style sheet ":/res/qss/reportviewer.qss" (when the
// resource opens).
class ReportWindow
{
public:
    static void setUp(QDialog *dialog);
};
