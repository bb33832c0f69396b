#include "ui/SoundPlay.h"

#include <QAudioDeviceInfo>
#include <QFileInfo>
#include <QUrl>

SoundPlay::SoundPlay(QObject *parent) : QObject(parent) {}

void SoundPlay::playSound(const QString &path)
{
    m_active = true;
    // Without an output device the player "plays" a real file silently and just stops.
    if (!QFileInfo(path).isReadable() || QAudioDeviceInfo::defaultOutputDevice().isNull()) {
        failLater();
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
        failLater();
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
        emit cannotPlay();
    finish();
}

void SoundPlay::failLater()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_active)
                return;
            emit cannotPlay();
            finish();
        },
        Qt::QueuedConnection);
}

void SoundPlay::finish()
{
    if (!m_active)
        return;
    m_active = false;
    emit playFinish();
}
