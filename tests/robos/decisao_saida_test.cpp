// The exit price decision: the robot's signal from its status tag, the
// branch on the name's "16h42" characters, the signal's own exit and the
// message file of a value that does not read.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/pasta_temporaria.h"
#include "posicao_vx.h"

namespace qv::teste {
namespace {

TEST(DecisaoSaidaVX, TagVaziaVemDoNomeESoIsso) {
  struct Caso {
    const char* nome;
    const char* tag;
  };
  const Caso casos[] = {{"VX1N12A10G300", "1"}, {"VXXN12A10G300", "5"}, {"VXLN12A10G300", "6"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    DiaLigadoVX d;
    PosicionaVX(d, 5, "VX1N12A10G300");
    CompraSinalVX(d, "125137");
    d.e.robos[5].lNome = k.nome;
    d.e.robos[5].tagStatus = "";
    d.Tique();
    EXPECT_EQ(d.R(5).tagStatus, k.tag);
    EXPECT_EQ(d.R(5).lStatus, "Ativo");
    EXPECT_EQ(d.ordens.size(), 1u);
  }
}

TEST(DecisaoSaidaVX, RamoPelosCaracteres5e6DoNome) {
  struct Caso {
    const char* nome;
    const char* compra;
    const char* status;
  };
  // "12" follows the signal's buy; "16" too while the buy is before midday
  // (10:05); a buy price of 0 is no buy; other characters never exit here.
  const Caso casos[] = {{"VX1N12A10G300", "125137", "Wait.C"},
                        {"VX1N16A10G300", "125137", "Wait.C"},
                        {"VX1N12A10G300", "0", "Ativo"},
                        {"VX1N13A10G300", "125137", "Ativo"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.nome) + " " + k.compra);
    DiaLigadoVX d;
    PosicionaVX(d, 5, k.nome);
    CompraSinalVX(d, k.compra);
    d.Tique(4);
    EXPECT_EQ(d.R(5).lStatus == "Fora" ? "Wait.C" : d.R(5).lStatus, k.status);
    const bool saiu = std::string(k.status) == "Wait.C";
    EXPECT_EQ(d.ordens.size(), saiu ? 2u : 1u);
    if (saiu) {
      EXPECT_EQ(d.ordens[1].precoCentavos, "12513500");
    }
    EXPECT_EQ(ArquivoComVX(d, "Varelux - ID1 - ") != nullptr, saiu);
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
}

TEST(DecisaoSaidaVX, SeguradoSaiPelasDuasUltimasBarras) {
  struct Caso {
    const char* compra;  // hhmm of the signal's buy record
    const char *mi, *miAnt;
    bool sai;
  };
  // A "16h42" robot whose signal bought back at a loss (125600 over the
  // sell 125437) after noon is held for its entry price 125437. Last bar
  // 12:30, the one before 12:24. Bought at 12:30 only the last bar's low
  // counts: 125430 reaches the entry, 125450 does not (even with 125420
  // before it). Bought at 12:20, no later than the bar before: the lower of
  // the two lows, 125420, reaches it. Out at the entry price, to the tick:
  // 125437 -> 125435.
  const Caso casos[] = {{"1230", "125430", "125500", true},
                        {"1230", "125450", "125420", false},
                        {"1220", "125450", "125420", true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.compra) + " " + k.mi + " " + k.miAnt);
    DiaLigadoVX d;
    PosicionaVX(d, 5, "VX1N16A10G300");
    d.grafico.ultima = {{"HoraMin", "1230"}, {"Mi", k.mi}, {"Ma", "125700"}, {"Data", "15/12/26 12:30"}};
    d.grafico.anterior = {{"HoraMin", "1224"}, {"Mi", k.miAnt}, {"Ma", "125650"}, {"Data", "15/12/26 12:24"}};
    CompraSinalVX(d, "125600", k.compra);
    d.Tique();
    EXPECT_EQ(d.R(5).lStatus, k.sai ? "Wait.C" : "Ativo");
    ASSERT_EQ(d.ordens.size(), k.sai ? 2u : 1u);
    if (k.sai) {
      EXPECT_EQ(d.ordens[1].precoCentavos, "12543500");
      const ArquivoVX* log = ArquivoComVX(d, "/Log disparo (C5_VX1N16A10G300) Varelux - ID3 - ");
      ASSERT_NE(log, nullptr);
      EXPECT_NE(log->texto.find("\r\nPreço: " + std::string(std::string(k.compra) == "1230" ? k.mi : k.miAnt) +
                                "\r\n"),
                std::string::npos)
          << log->texto;
    }
    EXPECT_EQ(ArquivoComVX(d, "Varelux - ID1 - "), nullptr) << "a held robot does not follow the signal's buy";
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
}

TEST(DecisaoSaidaVX, TagNaoNumericaEscreveErroID1) {
  for (bool comPasta : {true, false}) {
    SCOPED_TRACE(comPasta);
    PastaTemporaria pasta;
    const std::string mensagens = pasta.Caminho() + "/Ordens/Mensagens";
    if (comPasta) std::filesystem::create_directories(mensagens);
    DiaLigadoVX d;
    d.c.pastaPrograma = pasta.Caminho();
    PosicionaVX(d, 5, "VX1N12A10G300");
    CompraSinalVX(d, "125137");
    d.e.robos[5].tagStatus = "x";
    d.Tique();
    EXPECT_EQ(d.R(5).lStatus, "Ativo");
    EXPECT_EQ(d.ordens.size(), 1u);
    const ArquivoVX* erro = ArquivoComVX(d, "/Ordens/Mensagens/");
    ASSERT_EQ(erro != nullptr, comPasta);
    if (erro) {
      EXPECT_EQ(erro->caminho, mensagens + "/Erro ID1 C5_15-12-2026 09.30.00.txt");
      EXPECT_EQ(erro->texto, "Título = Erro 13\r\n\r\nTipo = Crítico\r\n\r\nMensagem = Tipos incompatíveis");
    }
  }
}

}  // namespace
}  // namespace qv::teste
