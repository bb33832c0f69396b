#pragma once

#include <QDialog>

namespace Ui {
class Aboutme;
}

// The About box: logo, program version and the project's web address.
class Aboutme : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *WebAddress = "https://vexa-browser.example.org";

    explicit Aboutme(QWidget *parent = nullptr);
    ~Aboutme() override;

    // The version without its last dot-separated component: "2.0.0.0" -> "2.0.0".
    static QString shortVersion(const QString &version);

public slots:
    void openUrl(const QString &url);

private:
    Ui::Aboutme *ui;
};
