// The remote monitor: the status table and the request of each slot, the
// reader of the service's reply, the remote zeroing and what a reply that
// does not read leaves behind.
#include <gtest/gtest.h>

#include "dia_vx.h"
#include "platform/resposta_bruta.h"
#include "robos/monitor_vx.h"

namespace qv::teste {
namespace {

std::string Resposta(const std::string& corpo) { return "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + corpo; }

// "%XX" back to its byte, as the service reads the query.
std::string Decodifica(const std::string& s) {
  std::string r;
  for (size_t k = 0; k < s.size(); ++k) {
    if (s[k] == '%' && k + 2 < s.size()) {
      r += static_cast<char>(std::stoi(s.substr(k + 1, 2), nullptr, 16));
      k += 2;
    } else {
      r += s[k];
    }
  }
  return r;
}

EstadoGerenciadorVX EstadoDoPainel(const std::string& financWin, const std::string& financInd) {
  EstadoGerenciadorVX e;
  e.cmdON = kDesligarVX;
  e.win.lblContrato = "WINZ26";
  e.win.Qtde = "3";
  e.win.Vend = "2";
  e.win.Robos = "2";
  e.win.Financ = financWin;
  e.ind.lblContrato = "INDZ26";
  e.ind.Qtde = e.ind.Vend = e.ind.Robos = "1";
  e.ind.Financ = financInd;
  return e;
}

TEST(MonitorVX, TabelaDeEstadoEPedido) {
  // Worked from the table's layout: the switch's first letter, the title
  // row in cyan, the WIN row in white, the IND row in yellow, the global
  // row with 150 + (-200) = -50, not above 0, so in "#cd5c5c".
  const std::string q = "\"";
  const std::string esperada =
      "D<table border=1><tr>"
      "@>|#00ffff" + q + ">&nbsp;Contrato&nbsp;</b></td>"
      "@>|#00ffff" + q + ">&nbsp;Qtde&nbsp;</b></td>"
      "@>|#00ffff" + q + ">&nbsp;Vendido&nbsp;</b></td>"
      "@>|#00ffff" + q + ">&nbsp;Rob&ocirc;s&nbsp;</b></td>"
      "@>|#00ffff" + q + ">&nbsp;Financeiro&nbsp;</b></td></tr>"
      "<tr>@>|#ffffff" + q + ">WINZ26</b></td>@>|#ffffff" + q + ">3</b></td>@>|#ffffff" + q +
      ">2</b></td>@>|#ffffff" + q + ">2</b></td>@>|#ffffff" + q + ">R$ 150</b></td></tr>"
      "<tr>@>|#ffff00" + q + ">INDZ26</b></td>@>|#ffff00" + q + ">1</b></td>@>|#ffff00" + q +
      ">1</b></td>@>|#ffff00" + q + ">1</b></td>@>|#ffff00" + q + ">R$ -200</b></td></tr>"
      "<tr>@ colspan=2>|#cd5c5c" + q + ">Financ&nbsp;Global</b></td>@>|#cd5c5c" + q +
      ">R$&nbsp;-50</b></td>@ colspan=2>botaovxbotao</b></td></tr></table><br>!!0 %</b>";
  EstadoGerenciadorVX e = EstadoDoPainel("R$ 150", "R$ -200");
  EXPECT_EQ(TabelaMonitorVX(e), esperada);

  RelogioFixo relogio;
  ConfigRobosMemoriaVX config;
  FluxoSinaisVX fluxo;
  ContextoRobosVX c{relogio, config, fluxo};
  c.sessao.TokenSessao = "tok456";
  config.Grava("Quorvex", "Servidores", "SitePrincipal", "https://site.exemplo");
  config.Grava("Quorvex", "Servidores", "HostMonitorVX", "127.0.0.1:8080");
  const std::string url = MonitorConectadoVX(e, c);
  const std::string inicio = "http://127.0.0.1:8080/pingrzq/?VX=tok456&N=";
  ASSERT_EQ(url.substr(0, inicio.size()), inicio);
  // The encoding keeps letters, digits and "|" and writes the marks as
  // "%XX": the first cell, by hand.
  const std::string primeira = "D%3Ctable%20border%3D1%3E%3Ctr%3E%40%3E|%2300ffff%22%3E%26nbsp%3BContrato";
  EXPECT_EQ(url.substr(inicio.size(), primeira.size()), primeira);
  EXPECT_EQ(Decodifica(url.substr(inicio.size())), esperada);
  EXPECT_EQ(PedidoBruto(url), "GET " + url + " HTTP/1.0\r\nAccept: */*\r\nAccept: text/html\r\n\r\n");
  // Without a monitor setting, the main site's host; without either, the built-in one.
  config.Apaga("Quorvex", "Servidores", "HostMonitorVX");
  EXPECT_EQ(HostMonitorVX(config), "site.exemplo");
  config.Apaga("Quorvex", "Servidores", "SitePrincipal");
  EXPECT_EQ(HostMonitorVX(config), "www.quorvex.com.br");
}

TEST(MonitorVX, CelulaGlobal) {
  struct Caso {
    std::string win, ind, celula;
  };
  const Caso casos[] = {
      {"R$ 150", "R$ -200", "|#cd5c5c\">R$&nbsp;-50<"},
      {"R$ 1.250", "R$ 300", "|#00ff00\">R$&nbsp;1.550<"},
      {"R$ 0", "R$ 0", "|#cd5c5c\">R$&nbsp;0<"},
      {"Financeiro", "R$ 300", "|#ffffff\">R$&nbsp;0<"},
      {"R$ -", "R$ 300", "|#ffffff\">R$&nbsp;0<"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.win + " / " + k.ind);
    EXPECT_NE(TabelaMonitorVX(EstadoDoPainel(k.win, k.ind)).find(k.celula), std::string::npos);
  }
}

TEST(MonitorVX, LeituraDaResposta) {
  struct Caso {
    const char* nome;
    std::string recebido;
    bool legivel, zera, temStats, statsLegivel;
    std::string nivel, data;
  };
  const Caso casos[] = {
      {"Stats de nove", Resposta("ok\r\nStats=M20261214\r\n"), true, false, true, true, "M", "20261214"},
      {"Stats curto", Resposta("Stats=M2026121\r\n"), true, false, true, true, "", ""},
      {"Stats longo", Resposta("Stats=M202612145"), true, false, true, true, "", ""},
      {"data não numérica", Resposta("Stats=Mabcdefgh"), true, false, true, false, "", ""},
      {"zera e Stats", Resposta("ZeraVX\r\nStats=L20261214"), true, true, true, true, "L", "20261214"},
      {"nenhuma chave", Resposta("pong"), true, false, false, true, "", ""},
      {"chave só no cabeçalho", "HTTP/1.0 200 OK\r\nX-Nota: ZeraVX\r\n\r\npong", true, false, false, true, "", ""},
      {"lixo", "\x01\x02ZeraVX garbage", false, false, false, true, "", ""},
      {"parcial", "HTTP/1.0 200 OK\r\nContent-Length: 40\r\n\r\nZeraVX", false, false, false, true, "", ""},
      {"sem fim de cabeçalho", "HTTP/1.0 200 OK\r\nZeraVX", false, false, false, true, "", ""},
      {"erro do servidor", "HTTP/1.0 500 Erro\r\n\r\nZeraVX", false, false, false, true, "", ""},
      {"grande demais", Resposta("ZeraVX" + std::string(kMaxRespostaMonitorVX, 'x')), false, false, false, true, "", ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    std::string motivo;
    const auto r = LeRespostaMonitorVX(k.recebido, motivo);
    ASSERT_EQ(r.has_value(), k.legivel);
    if (!r) {
      EXPECT_FALSE(motivo.empty());
      continue;
    }
    EXPECT_EQ(r->zera, k.zera);
    EXPECT_EQ(r->temStats, k.temStats);
    EXPECT_EQ(r->statsLegivel, k.statsLegivel);
    EXPECT_EQ(r->nivel, k.nivel);
    EXPECT_EQ(r->data, k.data);
  }
}

TEST(MonitorVX, UmaConexaoPorFaixaDeCincoSegundosComFluxoFresco) {
  // From 09:30:00.000 (slot 34200 / 5 = 6840), ticks every 0.35 s: the slot
  // becomes 6841 once the seconds reach 34202.5, at the tick of 2.8 s (the
  // 9th), and 6842 from 34207.5, at 7.7 s (the 23rd).
  DiaVX d;
  d.Tique(8);
  EXPECT_EQ(d.conexoesMonitor, 1);
  d.Tique(14);
  EXPECT_EQ(d.conexoesMonitor, 2);
  d.Tique();
  EXPECT_EQ(d.conexoesMonitor, 3);
  // The manager is off all along: the table goes out anyway. A stale
  // stream (over 60 s quiet) stops it.
  d.Avanca(61000);
  d.Tique(30);
  EXPECT_EQ(d.conexoesMonitor, 3);
}

TEST(MonitorVX, ZeramentoRemoto) {
  DiaVX d;
  d.Liga();
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Robo(1, "IND", "1", "VX2N16A0G900");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930"));
  d.Tique(2);
  ASSERT_EQ(d.R(0).lStatus, "Ativo");
  d.relogio.Define({2026, 12, 15, 14, 5, 7, 0});
  d.Cotacoes(125300, 125350);
  d.Tique();
  const size_t arquivos = d.arquivos.size();
  d.Monitor(Resposta("ZeraVX\r\nStats=M20261215\r\n"));
  EXPECT_TRUE(d.e.ZeradoRemoto);
  EXPECT_EQ(d.e.PrecoZerado, "125.300");
  EXPECT_EQ(d.e.HoraZerado, "14:05:07");
  // The zeroing does not read the statistics of its own reply.
  EXPECT_EQ(d.e.StatsNivel, "");
  // Variant 1's open signal gets the zeroing's buy at the WIN quote, in red;
  // variant 2 had no sell and keeps its label.
  const VarianteVX& v1 = d.e.variantes[1];
  EXPECT_EQ(v1.PrecoSinalC, "125300");
  EXPECT_EQ(d.fluxo.SeriesVX[1], "125300@20261215140507");
  EXPECT_EQ(v1.lblSinalCompra.texto, "125.300");
  EXPECT_EQ(v1.lblSinalCompra.dica, "14:05 via Brenquil");
  EXPECT_TRUE(v1.lblSinalCompra.vermelho);
  EXPECT_EQ(d.e.variantes[2].lblSinalCompra.texto, "-");
  EXPECT_FALSE(d.e.variantes[2].lblSinalCompra.vermelho);
  // The log of the zeroing, with the reply, and the WIN contract's exit:
  // its robot in position goes into its exit; the IND robot waiting for
  // its signal is left alone.
  ASSERT_EQ(d.arquivos.size(), arquivos + 2);
  const ArquivoVX log = d.arquivos[arquivos];
  EXPECT_NE(d.arquivos[arquivos + 1].caminho.find("/Saída de WIN - Varelux . "), std::string::npos);
  EXPECT_NE(d.arquivos[arquivos + 1].texto.find("Zera via Web: "), std::string::npos);
  EXPECT_EQ(d.R(0).lStatus, "Envio.C");
  EXPECT_EQ(d.R(0).PrecoSaida, "125.300");
  EXPECT_EQ(d.R(1).lStatus, "Pronto");
  EXPECT_NE(log.caminho.find("/Ordens/Robo/20261215/Comando para Zerar Varelux recebido via Brenquil . 15-12-2026 "
                             "14.05.07 50707,35.txt"),
            std::string::npos)
      << log.caminho;
  EXPECT_EQ(log.texto,
            "Zera Varelux via Brenquil\r\n\r\nPreço e Hora WIN: 125.300 (14:05:07)\r\n\r\nPreço e Hora IND: 125.350 "
            "(14:05:07)\r\n\r\n15/12/2026 14:05:07\r\n\r\nResposta do monitor:\r\nZeraVX\r\nStats=M20261215\r\n");
  // A sell of variant 2 afterwards sends nothing.
  const size_t ordens = d.ordens.size();
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930") + "#" +
          DiaVX::Item(2, 'V', "125300", "20261215", "1406"));
  d.Tique(4);
  // Only the exit went out: robot 0's buy of its 1 contract at the quote.
  ASSERT_EQ(d.ordens.size(), ordens + 1);
  EXPECT_EQ(d.ordens.back().linha, 0);
  EXPECT_NE(d.ordens.back().chave.find("C#"), std::string::npos);
  EXPECT_EQ(d.ordens.back().qtde, "1");
  EXPECT_TRUE(d.e.lblControlRobos.starts_with("ZERADO VIA BRENQUIL")) << d.e.lblControlRobos;
  // A later "ZeraVX" of the day is not obeyed again: its statistics are read.
  d.Monitor(Resposta("ZeraVX\r\nStats=M20261215\r\n"));
  int logs = 0;
  for (const ArquivoVX& a : d.arquivos) logs += a.caminho.find("Comando para Zerar") != std::string::npos;
  EXPECT_EQ(logs, 1);
  EXPECT_EQ(d.e.StatsNivel, "M");
  EXPECT_EQ(d.e.StatsData, "20261215");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

// Before any WIN quote ("0") a zeroing has no price to put in place: the
// open signal's label turns red and its buy stays missing, so no exit is
// priced at zero.
TEST(MonitorVX, ZeramentoSemCotacaoNaoInventaPreco) {
  DiaVX d;
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930"));
  d.Tique();
  ASSERT_EQ(d.e.variantes[1].PrecoSinalV, "125400");
  d.e.win.cotacao = "0";
  d.Monitor(Resposta("ZeraVX"));
  EXPECT_TRUE(d.e.ZeradoRemoto);
  EXPECT_EQ(d.e.PrecoZerado, "0");
  EXPECT_EQ(d.e.variantes[1].PrecoSinalC, "");
  EXPECT_EQ(d.e.variantes[1].lblSinalCompra.texto, "-");
  EXPECT_TRUE(d.e.variantes[1].lblSinalCompra.vermelho);
  EXPECT_EQ(d.fluxo.SeriesVX[1], "");
}

TEST(MonitorVX, RespostaIlegivelNadaFaz) {
  DiaVX d;
  d.Liga();
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930"));
  d.Tique(2);
  d.Monitor(Resposta("Stats=L20261215"));
  const std::string lixo[] = {
      "ZeraVX",
      "HTTP/1.0 200 OK\r\nContent-Length: 90\r\n\r\nZeraVX\r\nStats=M20261215",
      Resposta("ZeraVX" + std::string(kMaxRespostaMonitorVX, ' ')),
      Resposta("Stats=M2026121x"),
  };
  for (const std::string& r : lixo) d.Monitor(r);
  SaidasRobosVX s;
  MonitorFalhouVX(d.e, d.c, "tempo de conexão esgotado", s);
  EXPECT_FALSE(d.e.ZeradoRemoto);
  EXPECT_EQ(d.e.StatsNivel, "L");
  EXPECT_EQ(d.e.StatsData, "20261215");
  EXPECT_EQ(d.e.variantes[1].lblSinalCompra.texto, "-");
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  // Each kind of unreadable reply is recorded (once a day).
  ASSERT_EQ(d.erros.size(), 4u);
  for (const std::string& x : d.erros) EXPECT_NE(x.find("monitor remoto: "), std::string::npos) << x;
  ASSERT_EQ(s.erros.size(), 1u);
  EXPECT_NE(s.erros[0].find("tempo de conexão esgotado"), std::string::npos);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

}  // namespace
}  // namespace qv::teste
