// A web server on 127.0.0.1 for the connection probe: it answers every
// request with a fixed status, or never answers.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace pexira::testing {

class LocalServer : public QTcpServer {
public:
    // status 0: accept the connection and never answer.
    explicit LocalServer(int status, QByteArray extraHeaders = {}) : status_(status), extra_(std::move(extraHeaders)) {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    ++requests;
                    if (status_ == 0) return;
                    socket->write("HTTP/1.1 " + QByteArray::number(status_) + " Status\r\n" + extra_ +
                                  "Content-Length: 2\r\nConnection: close\r\n\r\nok");
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url(const QString& path = QStringLiteral("/")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }
    int requests = 0;  // complete requests received

private:
    int status_;
    QByteArray extra_;
};

// An address on 127.0.0.1 where nothing listens.
inline QUrl closedPortUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

}  // namespace pexira::testing
