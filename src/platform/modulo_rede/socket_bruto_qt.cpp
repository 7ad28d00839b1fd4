// The raw exchange's connection over Qt Network, built as a module the
// platform loads with the first connection (platform/socket_bruto.h).
#include "platform/socket_bruto.h"

#include <QObject>
#include <QSslSocket>
#include <QTcpSocket>

#include <utility>

namespace qv {
namespace {

class SocketBrutoQt : public QObject, public SocketBruto {
 public:
  SocketBrutoQt(QObject* pai, bool tls, Avisos avisos) : QObject(pai), avisos_(std::move(avisos)) {
    ssl_ = tls ? new QSslSocket(this) : nullptr;
    socket_ = ssl_ ? ssl_ : new QTcpSocket(this);
    if (ssl_) {
      // Certificate errors are never ignored: the handshake fails and the
      // error road runs.
      QObject::connect(ssl_, &QSslSocket::encrypted, this, [this] { Avisa(avisos_.pronto); });
    } else {
      QObject::connect(socket_, &QTcpSocket::connected, this, [this] { Avisa(avisos_.pronto); });
    }
    QObject::connect(socket_, &QTcpSocket::readyRead, this, [this] { Avisa(avisos_.chegou); });
    QObject::connect(socket_, &QTcpSocket::disconnected, this, [this] { Avisa(avisos_.fechou); });
    QObject::connect(socket_, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
      if (!avisos_.erro) return;
      const auto erro = avisos_.erro;
      erro(e == QAbstractSocket::RemoteHostClosedError, socket_->errorString().toStdString());
    });
  }

  void Conecta(const std::string& host, int porta) override {
    const QString nome = QString::fromStdString(host);
    if (ssl_)
      ssl_->connectToHostEncrypted(nome, static_cast<quint16>(porta));
    else
      socket_->connectToHost(nome, static_cast<quint16>(porta));
  }
  void Escreve(const std::string& dados) override {
    socket_->write(dados.data(), static_cast<qint64>(dados.size()));
  }
  std::string LeTudo() override {
    const QByteArray pedaco = socket_->readAll();
    return std::string(pedaco.constData(), static_cast<size_t>(pedaco.size()));
  }
  void Silencia() override {
    socket_->disconnect();
    avisos_ = {};
  }
  void Aborta() override { socket_->abort(); }

 private:
  // A copy runs, so a notice whose handler ends the exchange (and so this
  // object, later) does not run on a handler that was replaced meanwhile.
  static void Avisa(const std::function<void()>& aviso) {
    if (!aviso) return;
    const auto copia = aviso;
    copia();
  }

  Avisos avisos_;
  QTcpSocket* socket_ = nullptr;
  QSslSocket* ssl_ = nullptr;
};

}  // namespace
}  // namespace qv

extern "C" __attribute__((visibility("default"))) qv::SocketBruto* quorvex_cria_socket_bruto(
    QObject* pai, bool tls, qv::SocketBruto::Avisos* avisos) {
  return new qv::SocketBrutoQt(pai, tls, std::move(*avisos));
}
