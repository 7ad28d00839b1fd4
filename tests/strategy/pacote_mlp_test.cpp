// The strategy package reader: a package written here piece by piece (its
// Base64 sections encoded by the standard alphabet) is read back whole;
// each damage refuses it at the tag at fault; the first section's symbol
// and date give the contract and the day after.
#include "strategy/corridas/pacote_mlp.h"

#include <gtest/gtest.h>

#include "common/base64.h"

#include <string>
#include <vector>

namespace qv::pacote_mlp_teste {
namespace {

PacoteMLP Exemplo() {
  PacoteMLP p;
  p.layout = "[Janela]\r\nTicker=WINZ09\r\n";
  for (int n = 0; n < kSecoesMLP; ++n) p.secoes[static_cast<size_t>(n)] = "secao " + std::to_string(n);
  p.secoes[0] = "09.Z.WIN|28/12/09 16:55";
  p.filtros = "Dias=1-2-";
  p.hist = "historico";
  return p;
}

// The package as the simulator writes it, built here tag by tag.
std::string Texto(const PacoteMLP& p, int semDados = -1, bool comOrig = false) {
  std::string t = "[LAYOUT]" + p.layout + "[/LAYOUT]";
  for (int n = 0; n < kSecoesMLP; ++n) {
    if (n == semDados) continue;
    const std::string dd = (n < 10 ? "0" : "") + std::to_string(n);
    const std::string& s = p.secoes[static_cast<size_t>(n)];
    t += "[DADOS." + dd + "]" + (n == 0 || n == 2 || n == 3 ? CodificaBase64(s) : s) + "[/DADOS." + dd + "]";
  }
  t += "[FILTROS]" + CodificaBase64(p.filtros) + "[/FILTROS]";
  if (comOrig) t += "[ORIG][/ORIG]";
  t += "[HIST]" + CodificaBase64(p.hist) + "[/HIST]";
  return t;
}

TEST(PacoteMLP, LidoInteiroComSecoesDecodificadas) {
  const PacoteMLP p = Exemplo();
  const LeituraPacoteMLP l = LePacoteMLP(Texto(p));
  ASSERT_TRUE(l.pacote) << l.tag;
  EXPECT_EQ(*l.pacote, p);
  EXPECT_FALSE(l.pacote->temOrig);
  // "[ORIG]" closed at once: accepted, empty.
  const LeituraPacoteMLP o = LePacoteMLP(Texto(p, -1, true));
  ASSERT_TRUE(o.pacote);
  EXPECT_TRUE(o.pacote->temOrig);
  EXPECT_EQ(o.pacote->orig, "");
  // A NUL in a decoded section is dropped.
  PacoteMLP comNulo = p;
  comNulo.secoes[2] = std::string("a\0b", 3);
  const LeituraPacoteMLP n = LePacoteMLP(Texto(comNulo));
  ASSERT_TRUE(n.pacote);
  EXPECT_EQ(n.pacote->secoes[2], "ab");
}

TEST(PacoteMLP, RecusadoNaPrimeiraTagEmFalta) {
  const PacoteMLP p = Exemplo();
  const std::string bom = Texto(p);
  struct Caso {
    const char* nome;
    std::string texto;
    const char* tag;
  };
  std::string fechaAntes = bom;
  fechaAntes.replace(fechaAntes.find("[HIST]"), 6, "[XIST]");
  fechaAntes = "[/HIST]" + fechaAntes + "[HIST]x";
  std::string semFechoLayout = bom;
  semFechoLayout.erase(semFechoLayout.find("[/LAYOUT]"), 9);
  const std::vector<Caso> casos = {
      {"sem a seção de dados 7", Texto(p, 7), "[DADOS.07]"},
      {"sem a seção de dados 0", Texto(p, 0), "[DADOS.00]"},
      {"vazio", "", "[LAYOUT]"},
      {"sem o fecho do leiaute", semFechoLayout, "[/LAYOUT]"},
      {"fecho do histórico antes da abertura", fechaAntes, "[/HIST]"},
      {"sem filtros", bom.substr(0, bom.find("[FILTROS]")) + bom.substr(bom.find("[HIST]")), "[FILTROS]"},
      {"tags em minúsculas", "[layout]x[/layout]", "[LAYOUT]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const LeituraPacoteMLP l = LePacoteMLP(c.texto);
    EXPECT_FALSE(l.pacote);
    EXPECT_EQ(l.tag, c.tag);
  }
}

// The refusal's message names the missing tag, or the closing tag missing
// after its opening tag with that tag's character in the file (one byte
// per character: "ção" counts 3).
TEST(PacoteMLP, OndeFalhouNomeiaATagEOCaractere) {
  const PacoteMLP p = Exemplo();
  std::string semFechoHist = Texto(p);
  semFechoHist.erase(semFechoHist.find("[/HIST]"));
  const size_t hist = semFechoHist.find("[HIST]");
  const std::string comAcento = "[LAYOUT]ção[/LAYOUT]" + semFechoHist.substr(semFechoHist.find("[DADOS.00]"));
  struct Caso {
    std::string texto, onde;
  };
  const Caso casos[] = {
      {Texto(p, 7), "Falta a marca [DADOS.07]."},
      {semFechoHist, "A marca [/HIST] não fecha a seção aberta no caractere " + std::to_string(hist + 1) + "."},
      {comAcento, "A marca [/HIST] não fecha a seção aberta no caractere " +
                      std::to_string(comAcento.find("[HIST]") - 2 + 1) + "."},
  };
  for (const Caso& c : casos) {
    const LeituraPacoteMLP l = LePacoteMLP(c.texto);
    EXPECT_EQ(OndeFalhouPacoteMLP(l, c.texto), c.onde);
  }
  EXPECT_EQ(OndeFalhouPacoteMLP(LePacoteMLP(Texto(p)), Texto(p)), "");
}

TEST(PacoteMLP, EscritoELidoDeVolta) {
  PacoteMLP p = Exemplo();
  p.temOrig = true;
  p.orig = "original\r\ncom linhas";
  p.hist = std::string(300, 'h');
  const LeituraPacoteMLP l = LePacoteMLP(EscrevePacoteMLP(p));
  ASSERT_TRUE(l.pacote);
  EXPECT_EQ(*l.pacote, p);
}

TEST(PacoteMLP, SimboloEDiaSeguinteDaPrimeiraSecao) {
  struct Caso {
    const char* secao;
    const char* simbolo;
    const char* data;
    const char* seguinte;  // "" when the date does not read
  };
  const Caso casos[] = {
      {"09.Z.WIN|28/12/09 16:55", "WINZ09", "28/12/09", "20091229"},
      {"PETR4|31/12/09", "PETR4", "31/12/09", "20100101"},
      {"VALE3|28/02/24 10:00", "VALE3", "28/02/24", "20240229"},
      {"VALE3|31/02/24", "VALE3", "31/02/24", ""},
      {"VALE3|ontem", "VALE3", "ontem", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.secao);
    const std::optional<InicioPacoteMLP> i = InicioDoPacote(c.secao);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->simbolo, c.simbolo);
    EXPECT_EQ(i->data, c.data);
    EXPECT_EQ(DiaSeguinteDoPacote(i->data).value_or(""), c.seguinte);
  }
  EXPECT_FALSE(InicioDoPacote("sem barra"));
}

}  // namespace
}  // namespace qv::pacote_mlp_teste
