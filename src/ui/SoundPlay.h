#pragma once

#include <QMediaPlayer>
#include <QObject>

// Plays one voice note (".wav") at a time. playFinish() is emitted once per playSound(),
// when the player stops or fails: a missing file only raises an error, without a state
// change, so an error also counts as the end of playback.
//
// A note that cannot be played (no such readable file, no audio output device, a player
// error) also emits cannotPlay(), before playFinish(); both come from the event loop.
class SoundPlay : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlay(QObject *parent = nullptr);

    // Created on the first playSound(): starting the media backend takes a while.
    QMediaPlayer *player() const { return m_player; }

signals:
    void playFinish();
    void cannotPlay();

public slots:
    void playSound(const QString &path);
    void onPlayerStateChanged(QMediaPlayer::State state);

private:
    void onPlayerError();
    void finish();
    // Reports the failure and the end of playback from the event loop.
    void failLater();

    QMediaPlayer *m_player = nullptr;
    bool m_active = false;
};
