// The switch: each check that refuses the switch-on, its message, and what
// a switch-on and a switch-off leave behind.
#include <gtest/gtest.h>

#include "dia_vx.h"

namespace qv::teste {
namespace {

TEST(LigaVX, RecusasDoLigar) {
  struct Caso {
    const char* nome;
    bool processo, janela;
    bool escudo;
    std::string valorEscudo;
    RespostaMsg resposta;
    bool zerado;
    std::string simbolo;
    std::string titulo;  // of the message shown last; "" none
    std::string botao;   // cmdON afterwards
    bool comandoX;
  };
  const Caso casos[] = {
      {"roteador fechado", false, false, false, "0", RespostaMsg::Sim, false, "WINZ26", "Informação", "LIGAR", false},
      {"sem janela do roteador", true, false, false, "0", RespostaMsg::Sim, false, "WINZ26", "", "LIGAR", true},
      {"escudo não numérico", true, true, true, "abc", RespostaMsg::Sim, false, "WINZ26", "Erro", "LIGAR", true},
      {"escudo zero", true, true, true, "0", RespostaMsg::Sim, false, "WINZ26", "Erro", "LIGAR", true},
      {"sem login", true, true, false, "0", RespostaMsg::Nao, false, "WINZ26", "Falta Login Corretora", "LIGAR", true},
      {"zerado via web", true, true, false, "0", RespostaMsg::Sim, true, "WINZ26", "Advertência", "AGENDADO", true},
      {"liga", true, true, true, "500", RespostaMsg::Sim, false, "PETR4", "Pergunta Importante", "DESLIGAR", true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    DiaVX d;
    d.presenca.processo = k.processo;
    d.presenca.janela = k.janela;
    d.e.chkEscudo = k.escudo;
    d.e.txtEscudo = k.valorEscudo;
    d.e.ZeradoRemoto = k.zerado;
    d.grafico.simbolo = k.simbolo;
    d.dialogos.RespondeMensagem(k.resposta);
    SaidasRobosVX s;
    ClicaLigarVX(d.e, d.c, s);
    const auto& mostrados = d.dialogos.Mostrados();
    EXPECT_EQ(mostrados.empty() ? "" : mostrados.back().titulo, k.titulo);
    EXPECT_EQ(d.e.cmdON, k.botao);
    EXPECT_EQ(s.comandos.size(), k.comandoX ? 1u : 0u);
    if (k.comandoX) {
      EXPECT_EQ(s.comandos[0].texto, std::string("X ") + kDigestTesteVX + " X");
    }
    EXPECT_EQ(d.e.lblON == kVXLigado, k.botao == kDesligarVX);
    // Chart window 1 loses its own robot, strategy, link and auxiliary
    // chart only once every check before it passed.
    EXPECT_EQ(d.grafico.preparos, k.botao == kDesligarVX ? 1 : 0);
  }
}

TEST(LigaVX, LigarPrendeOGraficoEFechaVariantesJaEncerradas) {
  DiaVX d;
  d.grafico.simbolo = "PETR4";
  d.e.win.Qtde = "12";
  d.e.ind.Qtde = "150";
  d.e.variantes[3].PrecoSinalV = "125400";
  d.e.variantes[3].PrecoSinalC = "125100";
  d.e.variantes[2].PrecoSinalV = "125300";
  d.e.variantes[2].MaxSinal = "125500";
  d.Liga();
  EXPECT_EQ(d.e.cmdON, kDesligarVX);
  EXPECT_EQ(d.grafico.simbolo, "WINZ26");
  EXPECT_EQ(d.grafico.intervalo, "6");
  EXPECT_TRUE(d.grafico.travado);
  EXPECT_EQ(d.config.Le("Quorvex", "fm-x", "1-2"), "1001220150");
  EXPECT_TRUE(d.e.variantes[3].SinalEncerrado);
  EXPECT_FALSE(d.e.variantes[2].SinalEncerrado);
  EXPECT_EQ(d.e.variantes[2].MaxSinal, "125300");
  ASSERT_EQ(d.arquivos.size(), 1u);
  EXPECT_EQ(d.arquivos[0].caminho,
            "/nonexistent/robos-teste/Ordens/Robo/20261215/Robô Varelux Ligado 15-12-2026 09.30.00 34200.txt");
  EXPECT_EQ(d.arquivos[0].texto, "Robô Varelux Ligado\r\nHora: 15/12/2026 09:30:00");
  // A variant closed before the switch-on trades nothing that day.
  d.Robo(0, "WIN", "1", "VX3N16A0G900");
  d.Tique(3);
  EXPECT_EQ(d.R(0).lStatus, "Pronto");
  EXPECT_TRUE(d.ordens.empty());
  d.Desliga();
  EXPECT_EQ(d.e.cmdON, kLigarVX);
  EXPECT_EQ(d.e.lblON, kVXDesligado);
  EXPECT_EQ(d.R(0).lStatus, "Pronto");
}

TEST(LigaVX, SemSufixoAceitaQualquerWIN) {
  struct Caso {
    std::string simbolo;
    bool liga;
  };
  const Caso casos[] = {{"WINF27", true}, {"PETR4", false}};
  for (const Caso& k : casos) {
    DiaVX d;
    d.fluxo = FluxoSinaisVX{};
    d.grafico.simbolo = k.simbolo;
    d.Liga();
    EXPECT_EQ(d.e.cmdON == kDesligarVX, k.liga) << k.simbolo;
    if (!k.liga) {
      EXPECT_EQ(d.dialogos.Mostrados().back().titulo, "Gráfico Errado");
    }
    EXPECT_EQ(d.e.layoutHabilitado, !k.liga);
  }
}

}  // namespace
}  // namespace qv::teste
