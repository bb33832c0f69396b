/*
 * Holds the plumbing shared by the per-model downloads. create() picks the subclass for a model
 * code, and setDumper() ties the strategy to a link and relays that link's byte progress.
 * fetchFile and fetchLargeFile turn a file name into a read into folder + name through that link.
 * The base download() fetches nothing and reports failure, so a working download comes only from a
 * subclass.
 */
#include "device/DownloadStrategy.h"

#include "base/LogHelper.h"
#include "device/TactisDownloadStrategy.h"
#include "device/VexaProDownloadStrategy.h"
#include "device/XDumper2.h"
#include "records/DevFilter.h"

namespace {
// Passed as the block count of every large-file read.
constexpr int kLargeFileBlockCount = 10;
}

DownloadStrategy::DownloadStrategy(QObject *parent) : QObject(parent) {}

DownloadStrategy::~DownloadStrategy() = default;

std::shared_ptr<DownloadStrategy> DownloadStrategy::create(int modelCode,
                                                           const StoredCheck &storedCheck)
{
    if (DevFilter::isTactis(modelCode)) {
        auto tactis = std::make_shared<TactisDownloadStrategy>();
        // An empty StoredCheck is not installed, so the Tactis default stays in place: nothing
        // stored, every record fetched.
        if (storedCheck)
            tactis->setStoredCheck(storedCheck);
        return tactis;
    }
    return std::make_shared<VexaProDownloadStrategy>();
}

void DownloadStrategy::setDumper(XDumper2 *link)
{
    // Connections to a previous link are dropped first, so an old link's progress never reaches
    // this strategy; a null link leaves the strategy unconnected.
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    m_link = link;
    if (m_link)
        connect(m_link, &XDumper2::downloadProgress, this,
                &DownloadStrategy::singleFileDownloadProgress);
}

void DownloadStrategy::setType(int modelCode)
{
    m_type = modelCode;
}

void DownloadStrategy::setSn(const QString &serialNumber)
{
    m_sn = serialNumber;
}

bool DownloadStrategy::download(const QString &folder)
{
    Q_UNUSED(folder)
    return false;
}

int DownloadStrategy::fetchFile(const QString &folder, const QString &name)
{
    // Without a link the result is -1, the same as a failed fetch, so the download fails instead
    // of skipping the file.
    if (!m_link)
        return -1;
    return m_link->readFile(folder + name, name);
}

int DownloadStrategy::fetchLargeFile(const QString &folder, const QString &name)
{
    if (!m_link)
        return -1;
    return m_link->readLargeFile(folder + name, name, kLargeFileBlockCount);
}

void DownloadStrategy::log(const QString &message)
{
    (m_log ? m_log : LogHelper::instance())->write(message);
}
