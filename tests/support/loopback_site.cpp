/*
 * Serves HTTP on a free loopback port, one request per connection, and notes each target so that a
 * test can wait for it.
 */
#include "support/loopback_site.h"

#include "support/form.h"

#include <QTcpSocket>

namespace brimvex::test {

LoopbackSite::LoopbackSite(Manner manner) {
    server_.listen(QHostAddress::LocalHost);
    if (manner == Manner::Silent)
        return;

    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = server_.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            // A request may arrive in pieces, so it stays in the socket until its closing blank
            // line is there.
            if (!socket->peek(socket->bytesAvailable()).endsWith("\r\n\r\n"))
                return;
            const QString target = socket->readAll().split(' ').value(1);
            requests_ << target;
            const bool wantsPicture = target.endsWith(".png") || target.endsWith(".jpg");
            socket->write("HTTP/1.0 200 OK\r\nCache-Control: no-store\r\n\r\n" +
                          (wantsPicture ? picture : page));
            // Without a Content-Length, the end of the connection marks the end of the body.
            socket->disconnectFromHost();
        });
    });
}

bool LoopbackSite::receives(const QString& target) const {
    return eventually([&] { return requests_.contains(target); });
}

} // namespace brimvex::test
