#include "platform/cliente_http_bruto.h"

#include "platform/codec_ansi.h"
#include "platform/resposta_bruta.h"

#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace qv {

// One exchange: its socket and its two timers live in one parent, so that
// ending the exchange (deleteLater of the parent) takes all of them, and a
// late signal of an ended exchange finds nothing to call.
struct ClienteHttpBruto::Impl {
  Ouvinte& ouvinte;
  Limites limites;
  QPointer<QObject> troca;
  QTcpSocket* socket = nullptr;
  QTimer* conexao = nullptr;
  QTimer* silencio = nullptr;
  std::string pedido;
  std::string recebido;
  bool conectado = false;

  Impl(Ouvinte& o, Limites l) : ouvinte(o), limites(l) {}

  void Encerra() {
    if (!troca) return;
    QObject* velha = troca;
    troca = nullptr;
    if (socket) {
      socket->disconnect();
      socket->abort();
    }
    velha->deleteLater();
    socket = nullptr;
    conectado = false;
  }

  // The exchange ends first; the listener may start the next one at once.
  void Falha(const std::string& motivo) {
    Encerra();
    ouvinte.Falhou(motivo);
  }
  void Fim() {
    std::string texto = AnsiParaTexto(recebido);
    recebido.clear();
    Encerra();
    ouvinte.Fechou(texto);
  }

  void Inicia(const std::string& url) {
    Encerra();
    recebido.clear();
    pedido = TextoParaAnsi(PedidoBruto(url));
    troca = new QObject;
    const std::optional<DestinoBruto> destino = DestinoDaUrl(url);
    if (!destino) {
      QTimer::singleShot(0, troca, [this] { Falha("endereço sem servidor"); });
      return;
    }
    QSslSocket* ssl = destino->tls ? new QSslSocket(troca) : nullptr;
    socket = ssl ? ssl : new QTcpSocket(troca);
    conexao = new QTimer(troca);
    conexao->setSingleShot(true);
    silencio = new QTimer(troca);
    silencio->setSingleShot(true);
    QObject::connect(conexao, &QTimer::timeout, troca, [this] { Falha("tempo de conexão esgotado"); });
    QObject::connect(silencio, &QTimer::timeout, troca, [this] { Falha("servidor em silêncio"); });
    const auto envia = [this] {
      conectado = true;
      conexao->stop();
      silencio->start(limites.msSilencio);
      socket->write(pedido.data(), static_cast<qint64>(pedido.size()));
    };
    if (ssl) {
      QObject::connect(ssl, &QSslSocket::encrypted, troca, envia);
      // Certificate errors are never ignored: the handshake fails and the
      // error road runs.
    } else {
      QObject::connect(socket, &QTcpSocket::connected, troca, envia);
    }
    QObject::connect(socket, &QTcpSocket::readyRead, troca, [this] {
      const QByteArray pedaco = socket->readAll();
      recebido.append(pedaco.constData(), static_cast<size_t>(pedaco.size()));
      if (recebido.size() > limites.maxBytes) return Falha("resposta grande demais");
      silencio->start(limites.msSilencio);
    });
    QObject::connect(socket, &QTcpSocket::disconnected, troca, [this] {
      if (!conectado) return Falha("conexão não estabelecida");
      const QByteArray resto = socket->readAll();
      recebido.append(resto.constData(), static_cast<size_t>(resto.size()));
      if (recebido.size() > limites.maxBytes) return Falha("resposta grande demais");
      Fim();
    });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, troca, [this](QAbstractSocket::SocketError e) {
      // The server's close after a request is the exchange's normal end.
      if (e == QAbstractSocket::RemoteHostClosedError && conectado) return;
      Falha(socket->errorString().toStdString());
    });
    conexao->start(limites.msConexao);
    const QString host = QString::fromStdString(destino->host);
    if (ssl)
      ssl->connectToHostEncrypted(host, static_cast<quint16>(destino->porta));
    else
      socket->connectToHost(host, static_cast<quint16>(destino->porta));
  }
};

ClienteHttpBruto::ClienteHttpBruto(Ouvinte& ouvinte) : ClienteHttpBruto(ouvinte, Limites{}) {}
ClienteHttpBruto::ClienteHttpBruto(Ouvinte& ouvinte, Limites limites)
    : impl_(std::make_unique<Impl>(ouvinte, limites)) {}
ClienteHttpBruto::~ClienteHttpBruto() {
  if (impl_->troca) {
    if (impl_->socket) impl_->socket->disconnect();
    delete impl_->troca.data();
  }
}

void ClienteHttpBruto::Inicia(const std::string& url) { impl_->Inicia(url); }
void ClienteHttpBruto::Fecha() { impl_->Encerra(); }
bool ClienteHttpBruto::Aberto() const { return impl_->troca != nullptr; }

}  // namespace qv
