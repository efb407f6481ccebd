// One running copy per user: the first copy listens on a local socket in the
// user's runtime folder; a later copy that finds it asks it to come forward.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace pexira {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket is per user: by default in the user's runtime folder.
    explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy answered; it has been asked to come forward.
    bool anotherIsRunning();
    // Starts listening; later copies then find this one.
    bool listen();

    static QString defaultName();

signals:
    // Another copy asked this one to come forward.
    void activationRequested();

private:
    QString name_;
    QLocalServer* server_ = nullptr;
};

}  // namespace pexira
