// The raw-exchange client against the stand-in server: the request bytes as
// the service sees them, a reply gathered whole, and every failure road
// (refused, silent, too large, no host) ending once through the
// listener, also one that waits in an event loop of its own; a new start
// drops the old exchange.
#include "platform/cliente_http_bruto.h"
#include "platform/socket_bruto.h"

#include "servidor_web/servidor_web_teste.h"
#include "support/espera_eventos.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <string>
#include <vector>

namespace qv {
namespace {

using teste::AguardaEventos;
using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

struct Ouvido : ClienteHttpBruto::Ouvinte {
  void Fechou(const std::string& r) override { fechou.push_back(r); }
  void Falhou(const std::string& m) override { falhou.push_back(m); }
  size_t Fins() const { return fechou.size() + falhou.size(); }
  std::vector<std::string> fechou, falhou;
};

TEST(ClienteHttpBruto, PedidoBrutoERespostaInteiraEmPedacos) {
  ServidorWebTeste servidor;
  RespostaRoteiro r;
  r.corpo = "tok#host_rota#80#extra";
  r.pedacoBytes = 3;
  r.pausaPedacosMs = 5;
  servidor.Responde("/login/auti.asp", r);
  Ouvido ouvido;
  ClienteHttpBruto cliente(ouvido);
  const std::string url = servidor.Base() + "/login/auti.asp?a=AB+/=&c=1";
  cliente.Inicia(url);
  EXPECT_TRUE(cliente.Aberto());
  ASSERT_TRUE(AguardaEventos([&] { return ouvido.Fins() > 0; }));
  ASSERT_EQ(ouvido.fechou.size(), 1u) << (ouvido.falhou.empty() ? "" : ouvido.falhou[0]);
  EXPECT_FALSE(cliente.Aberto());
  const std::string& recebido = ouvido.fechou[0];
  EXPECT_TRUE(recebido.starts_with("HTTP/1.1 200")) << recebido;
  EXPECT_TRUE(recebido.ends_with("Connection: close\r\n\r\ntok#host_rota#80#extra")) << recebido;
  const auto pedidos = servidor.Requisicoes();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0].alvoAbsoluto);
  EXPECT_EQ(pedidos[0].alvo, url);
  EXPECT_EQ(pedidos[0].versao, "HTTP/1.0");
  EXPECT_EQ(pedidos[0].Cabecalho("Accept"), "*/*");
  EXPECT_EQ(pedidos[0].cabecalhos.size(), 2u) << "only the two Accept lines, no Host";
}

TEST(ClienteHttpBruto, CadaFalhaTerminaUmaVezPeloOuvinte) {
  ServidorWebTeste servidor;
  RespostaRoteiro calado;
  calado.atrasoMs = 60000;
  servidor.Responde("/calado", calado);
  RespostaRoteiro grande;
  grande.corpo = std::string(4096, 'x');
  servidor.Responde("/grande", grande);
  RespostaRoteiro gotas;
  gotas.corpo = std::string(1000, 'g');
  gotas.pedacoBytes = 1;
  gotas.pausaPedacosMs = 200;
  servidor.Responde("/gotas", gotas);
  const int recusada = [] {
    ServidorWebTeste fechado;
    const int porta = fechado.Porta();
    fechado.Para();
    return porta;
  }();
  struct Caso {
    std::string url;
    ClienteHttpBruto::Limites limites;
  };
  for (const Caso& c : {
           Caso{"http://127.0.0.1:" + std::to_string(recusada) + "/x", {}},
           Caso{servidor.Base() + "/calado", {10000, 300, size_t{1} << 20}},
           Caso{servidor.Base() + "/grande", {10000, 30000, 1000}},
           // A byte every 200 ms is never silent for long: the total limit ends it.
           Caso{servidor.Base() + "/gotas", {10000, 30000, size_t{1} << 20, 1500}},
           Caso{"http:///sem-host", {}},
           // A plain server where TLS was asked: the handshake fails.
           Caso{"https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/grande", {}},
       }) {
    Ouvido ouvido;
    ClienteHttpBruto cliente(ouvido, c.limites);
    cliente.Inicia(c.url);
    ASSERT_TRUE(AguardaEventos([&] { return ouvido.Fins() > 0; }, 15000)) << c.url;
    AguardaEventos([] { return false; }, 100);
    EXPECT_EQ(ouvido.fechou.size(), 0u) << c.url;
    EXPECT_EQ(ouvido.falhou.size(), 1u) << c.url;
    EXPECT_FALSE(cliente.Aberto()) << c.url;
  }
  servidor.LiberaAtrasos();
}

// A listener that, on each notice, waits in an event loop of its own for
// longer than the exchange's limits, as the login window's fallback fetch
// and its message box do.
struct OuvidoQueEspera : Ouvido {
  int msEspera = 0;
  void Fechou(const std::string& r) override {
    Ouvido::Fechou(r);
    Espera();
  }
  void Falhou(const std::string& m) override {
    Ouvido::Falhou(m);
    Espera();
  }
  void Espera() const {
    QEventLoop laco;
    QTimer::singleShot(msEspera, &laco, &QEventLoop::quit);
    laco.exec();
  }
};

TEST(ClienteHttpBruto, UmFimPorTrocaMesmoComOOuvinteEsperandoEmLacoProprio) {
  ServidorWebTeste servidor;
  RespostaRoteiro calado;
  calado.atrasoMs = 60000;
  servidor.Responde("/calado", calado);
  RespostaRoteiro pronta;
  pronta.corpo = "0";
  servidor.Responde("/pronta", pronta);
  struct Caso {
    std::string caminho;
    size_t fechou, falhou;
  };
  // The silence limit ends the silent one, well before its total limit;
  // the prompt one closes at once. Neither may end again later.
  const ClienteHttpBruto::Limites limites{10000, 300, size_t{1} << 20, 800};
  for (const Caso& c : {Caso{"/calado", 0, 1}, Caso{"/pronta", 1, 0}}) {
    OuvidoQueEspera ouvido;
    ouvido.msEspera = 1500;
    ClienteHttpBruto cliente(ouvido, limites);
    cliente.Inicia(servidor.Base() + c.caminho);
    ASSERT_TRUE(AguardaEventos([&] { return ouvido.Fins() > 0; }, 15000)) << c.caminho;
    teste::RodaEventosPor(300);
    EXPECT_EQ(ouvido.fechou.size(), c.fechou) << c.caminho;
    EXPECT_EQ(ouvido.falhou.size(), c.falhou) << c.caminho;
    EXPECT_FALSE(cliente.Aberto()) << c.caminho;
  }
  servidor.LiberaAtrasos();
}

TEST(ClienteHttpBruto, NovoInicioDescartaATrocaAnterior) {
  ServidorWebTeste servidor;
  RespostaRoteiro lenta;
  lenta.corpo = "primeira";
  lenta.atrasoMs = 400;
  servidor.Responde("/primeira", lenta);
  RespostaRoteiro r;
  r.corpo = "segunda";
  servidor.Responde("/segunda", r);
  Ouvido ouvido;
  ClienteHttpBruto cliente(ouvido);
  cliente.Inicia(servidor.Base() + "/primeira");
  ASSERT_TRUE(AguardaEventos([&] { return !servidor.Requisicoes().empty(); }));
  cliente.Inicia(servidor.Base() + "/segunda");
  ASSERT_TRUE(AguardaEventos([&] { return ouvido.Fins() > 0; }));
  AguardaEventos([] { return false; }, 700);
  ASSERT_EQ(ouvido.fechou.size(), 1u);
  EXPECT_TRUE(ouvido.fechou[0].ends_with("segunda"));
  EXPECT_TRUE(ouvido.falhou.empty());
}

TEST(ClienteHttpBruto, ModuloDaRedeAusenteOuAlheioDizPorQue) {
  std::string falha;
  EXPECT_EQ(CarregaModuloRede("/nao/existe/libquorvex_rede.so", falha), nullptr);
  EXPECT_NE(falha.find("/nao/existe/libquorvex_rede.so"), std::string::npos) << falha;
  EXPECT_EQ(CarregaModuloRede("libsqlite3.so.0", falha), nullptr);
  EXPECT_NE(falha.find(kCriadorSocketBruto), std::string::npos) << falha;
}

}  // namespace
}  // namespace qv
