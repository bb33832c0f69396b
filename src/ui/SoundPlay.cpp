/*
 * Plays one voice note through a QMediaPlayer that is created on first use and reused after that.
 * playSound marks a playback as active, then checks the file, the output device and the player's
 * state right after play(). Every failure goes through failLater, which queues cannotPlay and
 * finish. finish clears the active flag, so playFinish is emitted only once however many stop and
 * error reports arrive.
 */
#include "ui/SoundPlay.h"

#include <QAudioDeviceInfo>
#include <QFileInfo>
#include <QUrl>

SoundPlay::SoundPlay(QObject *parent) : QObject(parent) {}

void SoundPlay::playSound(const QString &path)
{
    // Set before any check, so that a queued failure or a later stop sees this playback as
    // running.
    m_active = true;
    // Without an output device the player "plays" a real file silently and just stops.
    if (!QFileInfo(path).isReadable()) {
        failLater(FileMissing);
        return;
    }
    if (QAudioDeviceInfo::defaultOutputDevice().isNull()) {
        failLater(NoOutput);
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        connect(m_player, &QMediaPlayer::stateChanged, this, &SoundPlay::onPlayerStateChanged);
        connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
                &SoundPlay::onPlayerError);
    }
    m_player->setMedia(QUrl::fromLocalFile(path));
    m_player->play();
    // Without a usable backend play() fails at once and leaves the player stopped.
    if (m_player->state() == QMediaPlayer::StoppedState &&
        (m_player->error() != QMediaPlayer::NoError ||
         m_player->availability() != QMultimedia::Available)) {
        failLater(m_player->availability() != QMultimedia::Available ? NoOutput : PlayerError);
    }
}

void SoundPlay::onPlayerStateChanged(QMediaPlayer::State state)
{
    if (state == QMediaPlayer::StoppedState)
        finish();
}

void SoundPlay::onPlayerError()
{
    if (m_active)
        emit cannotPlay(PlayerError);
    finish();
}

void SoundPlay::failLater(Failure reason)
{
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            // A playback that has already finished in the meantime gets no late failure report.
            if (!m_active)
                return;
            emit cannotPlay(reason);
            finish();
        },
        Qt::QueuedConnection);
}

void SoundPlay::finish()
{
    // Both an error and the stopped state can arrive for one playback; only the first one emits
    // playFinish.
    if (!m_active)
        return;
    m_active = false;
    emit playFinish();
}
