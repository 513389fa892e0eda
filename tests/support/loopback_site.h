#pragma once

#include <QStringList>
#include <QTcpServer>

namespace brimvex::test {

/// A web site on this machine that notes what it is asked for.
class LoopbackSite {
public:
    enum class Manner { Answering, Silent };

    explicit LoopbackSite(Manner manner = Manner::Answering);

    QString port() const { return QString::number(server_.serverPort()); }
    /// Without a scheme.
    QString address() const { return "127.0.0.1:" + port(); }

    /// Waits until the path and query have been requested, exactly as given.
    [[nodiscard]] bool receives(const QString& target) const;

    /// What every request for a picture gets.
    QByteArray picture;
    /// What every other request gets.
    QByteArray page = "<html><body>a page of the site</body></html>";

private:
    QStringList requests_;
    QTcpServer server_;
};

} // namespace brimvex::test
