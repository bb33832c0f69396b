// tr("a") + tr("b") in a comment is not code.
void Joined::ask()
{
    const QString text = tr("ECG Holter") + QStringLiteral(" \"") + date +
                         QStringLiteral("\" ") + tr("item delete") + QLatin1Char('?');
    show(tr("Title"), dir + QLatin1Char('/') + name, tr("Filter"));
    // The tr calls on this line sit inside one string literal, so no translated strings are joined
    // here.
    show(QStringLiteral("tr(\"x\") + tr(\"y\")"));
    const QString label = tr("Name:") + QLatin1Char(' ') + name;
    // The whole sentence is one translatable string, and the date is filled in through %1.
    const QString one = tr("ECG Holter \"%1\" item delete?").arg(date);
    const QString nested = format(tr("Age:")) + tr("years");
}
