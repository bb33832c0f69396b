#pragma once

#include <QMediaPlayer>
#include <QObject>

// Plays one voice note (".wav") at a time. playFinish() is emitted once per playSound(),
// when the player stops or fails: a missing file only raises an error, without a state
// change, so an error also counts as the end of playback.
//
// A note that cannot be played (no such readable file, no audio output device, a player
// error) also emits cannotPlay() with the reason, before playFinish(); both come from the
// event loop.
class SoundPlay : public QObject
{
    Q_OBJECT
public:
    enum Failure
    {
        FileMissing, // no readable file at the path
        NoOutput,    // no sound output device, or no media backend
        PlayerError  // the player refused the file
    };
    Q_ENUM(Failure)

    explicit SoundPlay(QObject *parent = nullptr);

    // Created on the first playSound(): starting the media backend takes a while.
    QMediaPlayer *player() const { return m_player; }

signals:
    void playFinish();
    void cannotPlay(SoundPlay::Failure reason);

public slots:
    void playSound(const QString &path);
    void onPlayerStateChanged(QMediaPlayer::State state);

private:
    void onPlayerError();
    void finish();
    // Reports the failure and the end of playback from the event loop.
    void failLater(Failure reason);

    QMediaPlayer *m_player = nullptr;
    bool m_active = false;
};
