// The remote monitor's link against the stand-in service: the slot's
// request to "/pingrzq/" and its reply whole; a reply over the cap and a
// silent server end as failures, a reply cut short reaches the reader,
// which does not take it.
#include "robos/monitor_ligacao_vx.h"

#include "robos/monitor_vx.h"
#include "servidor_web/paginas_monitor_vx.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/espera_eventos.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::RespostaRoteiro;

TEST(LigacaoMonitorVX, RespostaInteiraEFalhas) {
  teste::ServidorWebTeste servidor;
  teste::PaginasMonitorVX pagina;
  RespostaRoteiro stats, grande, cortada, muda;
  stats.corpo = "Stats=M20261214\r\n";
  grande.tamanhoGerado = 2 * kMaxBytesMonitorVX;
  cortada.corpo = "ZeraVX e mais um pouco";
  cortada.cortaAposBytes = 4;
  muda.atrasoMs = 20000;
  pagina.Roteiro({stats, grande, cortada, muda});
  pagina.Instala(servidor);
  std::vector<std::string> respostas, falhas;
  LigacaoMonitorVX ligacao([&](const std::string& r) { respostas.push_back(r); },
                           [&](const std::string& m) { falhas.push_back(m); });
  const std::string url = servidor.Base() + "/pingrzq/?VX=tok&N=D%3Ctable%3E";
  auto troca = [&](size_t fins) {
    ligacao.Abre(url);
    return teste::AguardaEventos([&] { return respostas.size() + falhas.size() >= fins; });
  };
  std::string motivo;
  ASSERT_TRUE(troca(1));
  ASSERT_EQ(respostas.size(), 1u);
  const auto lida = LeRespostaMonitorVX(respostas[0], motivo);
  ASSERT_TRUE(lida.has_value()) << motivo;
  EXPECT_EQ(lida->nivel, "M");
  ASSERT_TRUE(troca(2));
  ASSERT_EQ(falhas.size(), 1u);
  EXPECT_EQ(falhas[0], "resposta grande demais");
  ASSERT_TRUE(troca(3));
  ASSERT_EQ(respostas.size(), 2u);
  EXPECT_FALSE(LeRespostaMonitorVX(respostas[1], motivo).has_value());
  ASSERT_TRUE(troca(4));
  ASSERT_EQ(falhas.size(), 2u);
  EXPECT_EQ(falhas[1], "servidor em silêncio");
  servidor.LiberaAtrasos();
  EXPECT_EQ(pagina.Tabelas(), std::vector<std::string>(4, "D<table>"));
}

}  // namespace
}  // namespace qv
