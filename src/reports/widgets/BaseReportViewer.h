#pragma once

#include <QDialog>

#include <functional>

class CheckUser;
class EditDlg;
class QWidget;

// What the report viewers of one record do alike: the window (minimize and maximize buttons,
// 1300 x 768, the viewers' style sheet), the page widget centred in the scroll area, the zoom
// between MinScale and MaxScale, the patient block edited in place and saved with the record,
// and the PDF and JPG files (and any other file a viewer writes) saved under a name the user
// chooses, with a message saying whether they were written.
//
// A viewer builds its form (the buttons btnEdit, btnZoomIn, btnZoomOut, btnPrint1, btnPDF1,
// btnSaveJpg and the scroll area's scrollAreaWidgetContents), then calls setUp() with its
// page widget. The shared buttons' texts keep the translation context "ReportViewer".
class BaseReportViewer : public QDialog
{
    Q_OBJECT
public:
    static constexpr double MinScale = 3.0;
    static constexpr double MaxScale = 7.0;
    static constexpr double ScaleStep = 0.5;

    ~BaseReportViewer() override;

    double scale() const { return m_scale; }
    EditDlg *editDlg() const { return m_editDlg; }
    // The record's time "yyyyMMddHHmmss" and its store key (time + serial number).
    virtual QString checktime() const = 0;
    QString flowid() const;

signals:
    void updateUser();

public slots:
    void on_btnEdit_clicked();
    void onUpdateUser();
    void on_btnZoomOut_clicked();
    void on_btnZoomIn_clicked();
    void on_btnSaveJpg_clicked();
    void on_btnPDF1_clicked();

protected:
    explicit BaseReportViewer(QWidget *parent);

    // After the form's setupUi: the window, the shared buttons' tool tips and page in
    // contents.
    void setUp(QWidget *contents, QWidget *page);
    // Shows the record the viewer was given, whose owner is user (not owned; edited in place)
    // on the device with serial number sn (it names the files and keys the report user).
    void showRecord(const QString &sn, CheckUser *user);
    QString sn() const { return m_sn; }

    // Hands the record to the page widget; shows the page at scale pixels per millimetre.
    virtual void loadPage() = 0;
    virtual void showScale(double scale) = 0;
    // Writes the report whole or not at all; false with the reason in error.
    virtual bool writePdf(const QString &path, QString *error) const = 0;
    virtual bool writeJpg(const QString &path, QString *error) const = 0;

    using Writer = std::function<bool(const QString &path, QString *error)>;
    // Asks where to save (title, suggested name, filter and the suffix a typed name gets),
    // writes there and says whether it worked; nothing when the dialog is cancelled.
    void saveAs(const QString &title, const QString &name, const QString &filter,
                const QString &suffix, const Writer &write);

private:
    EditDlg *m_editDlg;
    QWidget *m_page = nullptr;
    QString m_sn;
    CheckUser *m_user = nullptr;
    double m_scale = 5.0;
};
