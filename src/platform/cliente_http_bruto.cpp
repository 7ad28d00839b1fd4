#include "platform/cliente_http_bruto.h"

#include "platform/codec_ansi.h"
#include "platform/resposta_bruta.h"
#include "platform/socket_bruto.h"

#include <QPointer>
#include <QTimer>

#include <optional>
#include <utility>

namespace qv {

// One exchange: its socket and its three timers live in one parent, so that
// ending the exchange (deleteLater of the parent) takes all of them, and a
// late signal of an ended exchange finds nothing to call.
struct ClienteHttpBruto::Impl {
  Ouvinte& ouvinte;
  Limites limites;
  QPointer<QObject> troca;
  SocketBruto* socket = nullptr;
  QTimer* conexao = nullptr;
  QTimer* silencio = nullptr;
  QTimer* prazo = nullptr;
  std::string pedido;
  std::string recebido;
  bool conectado = false;

  Impl(Ouvinte& o, Limites l) : ouvinte(o), limites(l) {}

  void Encerra() {
    if (!troca) return;
    QObject* velha = troca;
    troca = nullptr;
    // deleteLater takes the old exchange only once control is back in the
    // event loop that called it; a listener that waits in a loop of its own
    // (the fallback fetch, a message box) would otherwise meet its limits
    // firing again, as a second failure of the same request.
    for (QTimer* t : {conexao, silencio, prazo})
      if (t) t->stop();
    conexao = silencio = prazo = nullptr;
    if (socket) {
      socket->Silencia();
      socket->Aborta();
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

  // A notice of the exchange open now: it does nothing once that exchange
  // has ended, even while its objects still wait for their deletion.
  template <typename F>
  auto DestaTroca(F f) {
    return [this, esta = troca.data(), f = std::move(f)] {
      if (troca == esta) f();
    };
  }

  void Inicia(const std::string& url) {
    Encerra();
    recebido.clear();
    pedido = TextoParaAnsi(PedidoBruto(url));
    troca = new QObject;
    const std::optional<DestinoBruto> destino = DestinoDaUrl(url);
    if (!destino) {
      QTimer::singleShot(0, troca, DestaTroca([this] { Falha("endereço sem servidor"); }));
      return;
    }
    SocketBruto::Avisos avisos;
    avisos.pronto = DestaTroca([this] {
      conectado = true;
      conexao->stop();
      silencio->start(limites.msSilencio);
      socket->Escreve(pedido);
    });
    avisos.chegou = DestaTroca([this] {
      recebido += socket->LeTudo();
      if (recebido.size() > limites.maxBytes) return Falha("resposta grande demais");
      silencio->start(limites.msSilencio);
    });
    avisos.fechou = DestaTroca([this] {
      if (!conectado) return Falha("conexão não estabelecida");
      recebido += socket->LeTudo();
      if (recebido.size() > limites.maxBytes) return Falha("resposta grande demais");
      Fim();
    });
    avisos.erro = [this, esta = troca.data()](bool servidorFechou, const std::string& motivo) {
      // The server's close after a request is the exchange's normal end.
      if (troca != esta || (servidorFechou && conectado)) return;
      Falha(motivo);
    };
    std::string falha;
    socket = CriaSocketBruto(troca, destino->tls, std::move(avisos), falha);
    if (!socket) {
      QTimer::singleShot(0, troca, DestaTroca([this, falha] { Falha(falha); }));
      return;
    }
    conexao = new QTimer(troca);
    conexao->setSingleShot(true);
    silencio = new QTimer(troca);
    silencio->setSingleShot(true);
    prazo = new QTimer(troca);
    prazo->setSingleShot(true);
    QObject::connect(conexao, &QTimer::timeout, troca, DestaTroca([this] { Falha("tempo de conexão esgotado"); }));
    QObject::connect(silencio, &QTimer::timeout, troca, DestaTroca([this] { Falha("servidor em silêncio"); }));
    QObject::connect(prazo, &QTimer::timeout, troca, DestaTroca([this] { Falha("tempo total esgotado"); }));
    conexao->start(limites.msConexao);
    prazo->start(limites.msTotal);
    socket->Conecta(destino->host, destino->porta);
  }
};

ClienteHttpBruto::ClienteHttpBruto(Ouvinte& ouvinte) : ClienteHttpBruto(ouvinte, Limites{}) {}
ClienteHttpBruto::ClienteHttpBruto(Ouvinte& ouvinte, Limites limites)
    : impl_(std::make_unique<Impl>(ouvinte, limites)) {}
ClienteHttpBruto::~ClienteHttpBruto() {
  if (impl_->troca) {
    if (impl_->socket) impl_->socket->Silencia();
    delete impl_->troca.data();
  }
}

void ClienteHttpBruto::Inicia(const std::string& url) { impl_->Inicia(url); }
void ClienteHttpBruto::Fecha() { impl_->Encerra(); }
bool ClienteHttpBruto::Aberto() const { return impl_->troca != nullptr; }

}  // namespace qv
