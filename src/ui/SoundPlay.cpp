#include "ui/SoundPlay.h"

#include <QUrl>

SoundPlay::SoundPlay(QObject *parent) : QObject(parent) {}

void SoundPlay::playSound(const QString &path)
{
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        connect(m_player, &QMediaPlayer::stateChanged, this, &SoundPlay::onPlayerStateChanged);
        connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
                &SoundPlay::onPlayerError);
    }
    m_player->setMedia(QUrl::fromLocalFile(path));
    m_active = true;
    m_player->play();
    // Without a usable backend play() fails at once and leaves the player stopped.
    if (m_player->state() == QMediaPlayer::StoppedState &&
        (m_player->error() != QMediaPlayer::NoError ||
         m_player->availability() != QMultimedia::Available)) {
        // Reported from the event loop, as a real end of playback would be.
        QMetaObject::invokeMethod(this, &SoundPlay::finish, Qt::QueuedConnection);
    }
}

void SoundPlay::onPlayerStateChanged(QMediaPlayer::State state)
{
    if (state == QMediaPlayer::StoppedState) {
        finish();
    }
}

void SoundPlay::onPlayerError()
{
    finish();
}

void SoundPlay::finish()
{
    if (!m_active) {
        return;
    }
    m_active = false;
    emit playFinish();
}
