#include "common/shell.h"

#include "abridor_falso.h"
#include "common/formularios.h"
#include "common/listas.h"
#include "common/navegador.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qv {
namespace {

using teste::AbridorFalso;
using teste::PastaTemporaria;

// A program that writes its argument count and arguments, "|"-separated.
std::string Programa(const PastaTemporaria& pasta, const std::string& nome, const std::string& saida) {
  const std::string caminho = pasta.Arquivo(nome);
  teste::GravaExecutavel(caminho, "#!/bin/sh\nprintf '%s' \"$#\" > \"" + saida + ".tmp\"\n"
                                  "for a in \"$@\"; do printf '|%s' \"$a\" >> \"" + saida + ".tmp\"; done\n"
                                  "mv \"" + saida + ".tmp\" \"" + saida + "\"\n");
  return caminho;
}

TEST(ExecutaShell, ProgramaRecebeOsParametrosComoUmArgumento) {
  PastaTemporaria pasta;
  AbridorFalso abridor(pasta);
  const std::string saida = pasta.Arquivo("args.txt");
  const std::string programa = Programa(pasta, "prog.sh", saida);
  // An outside program of the maker, under its own file name in the program
  // folder (not rzq.exe: the router tests look for that process name).
  const std::string aviso = pasta.PastaPrograma() + "/zqaviso.exe";
  std::filesystem::copy_file(programa, aviso);

  const struct {
    std::string alvo, parametros, recebido;
  } casos[] = {
      {programa, "0", "1|0"},
      {programa, "a b;c $(id) *", "1|a b;c $(id) *"},
      {programa, "", "0"},
      {aviso, "0", "1|0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.parametros);
    std::filesystem::remove(saida);
    ASSERT_TRUE(ExecutaShell(c.alvo, "Open", c.parametros, 1));
    ASSERT_TRUE(teste::EsperaAte([&] { return std::filesystem::exists(saida); }));
    EXPECT_EQ(teste::LeArquivo(saida), c.recebido);
  }
  // The defaults are those of a caller without parameters.
  std::filesystem::remove(saida);
  ASSERT_TRUE(ExecutaShell(programa));
  ASSERT_TRUE(teste::EsperaAte([&] { return std::filesystem::exists(saida); }));
  EXPECT_EQ(teste::LeArquivo(saida), "1|0");
  EXPECT_TRUE(abridor.Abertos().empty());
}

TEST(ExecutaShell, DocumentosPastasEEnderecosVaoAoAbridor) {
  PastaTemporaria pasta;
  AbridorFalso abridor(pasta);
  const std::string documento = pasta.Arquivo("relatorio.txt");
  teste::GravaArquivo(documento, "texto");
  const std::string pastaRobo = pasta.PastaPrograma() + "/Ordens/Robo";
  std::filesystem::create_directories(pastaRobo);

  EXPECT_TRUE(ExecutaShell(documento, "Open", "0", 1));
  EXPECT_TRUE(ExecutaShell(pasta.PastaPrograma(), "open"));
  EXPECT_TRUE(ExecutaShell("https://www.exemplo.com.br/a?b=1&c=2"));
  EXPECT_TRUE(ExecutaShell("HTTP://www.exemplo.com.br/", ""));
  EXPECT_TRUE(AbreArquivo(pastaRobo));

  ASSERT_TRUE(abridor.EsperaAbertos(5));
  auto abertos = abridor.Abertos();
  std::sort(abertos.begin(), abertos.end());
  std::vector<std::string> esperados = {documento, pasta.PastaPrograma(), "https://www.exemplo.com.br/a?b=1&c=2",
                                        "HTTP://www.exemplo.com.br/", pastaRobo};
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(abertos, esperados);
}

TEST(ExecutaShell, RecusaOutrosVerbosEAlvos) {
  PastaTemporaria pasta;
  AbridorFalso abridor(pasta);
  const std::string saida = pasta.Arquivo("args.txt");
  const std::string programa = Programa(pasta, "prog.sh", saida);
  const std::string documento = pasta.Arquivo("relatorio.txt");
  teste::GravaArquivo(documento, "texto");

  EXPECT_FALSE(ExecutaShell(programa, "print"));
  EXPECT_FALSE(ExecutaShell(documento, "edit"));
  EXPECT_FALSE(ExecutaShell("https://www.exemplo.com.br", "runas"));
  EXPECT_FALSE(ExecutaShell(pasta.Arquivo("nao_existe.exe")));
  EXPECT_FALSE(ExecutaShell(""));
  EXPECT_FALSE(ExecutaShell("file:///etc/passwd"));
  EXPECT_FALSE(ExecutaShell("javascript:alert(1)"));
  EXPECT_FALSE(ExecutaShell(std::string_view("https://a\0b", 11)));

  // Nothing ran: a page opened afterwards is the only thing the opener saw.
  // A mail link goes to the desktop's handler as a page does.
  ASSERT_TRUE(ExecutaShell("https://marca.invalid/"));
  ASSERT_TRUE(ExecutaShell("mailto:suporte@quorvex.com.br"));
  ASSERT_TRUE(abridor.EsperaAbertos(2));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // The two opens run side by side: their order is not fixed.
  std::vector<std::string> abertos = abridor.Abertos();
  std::sort(abertos.begin(), abertos.end());
  EXPECT_EQ(abertos, (std::vector<std::string>{"https://marca.invalid/", "mailto:suporte@quorvex.com.br"}));
  EXPECT_FALSE(std::filesystem::exists(saida));
}

// The internal browser: each open is recorded.
class NavegadorRegistrado : public NavegadorInterno {
 public:
  void Abre(const std::string& t, const std::string& u) override { abertos.emplace_back(t, u); }
  std::vector<std::pair<std::string, std::string>> abertos;
};

TEST(AbreNavegador, NavegadorDoUsuarioOuJanelaInterna) {
  PastaTemporaria pasta;
  AbridorFalso abridor(pasta);
  NavegadorRegistrado navegador;
  const auto& internas = navegador.abertos;
  const int antes = ContaNavegador();

  ASSERT_TRUE(GravaConfig("Quorvex", "Pref", "NotNavWeb3", "on"));
  AbreNavegador(navegador, "Notícias", "https://www.exemplo.com.br/n1");
  ASSERT_TRUE(abridor.EsperaAbertos(1));
  EXPECT_EQ(abridor.Abertos(), std::vector<std::string>{"https://www.exemplo.com.br/n1"});
  EXPECT_TRUE(internas.empty());
  EXPECT_EQ(ContaNavegador(), antes);

  ASSERT_TRUE(GravaConfig("Quorvex", "Pref", "NotNavWeb3", ""));
  for (const char* url : {"https://a.invalid/1", "https://a.invalid/2", "https://a.invalid/3"})
    AbreNavegador(navegador, "Notícias", url);
  EXPECT_EQ(internas, (std::vector<std::pair<std::string, std::string>>{{"Notícias", "https://a.invalid/1"},
                                                                        {"Notícias", "https://a.invalid/2"},
                                                                        {"Notícias", "https://a.invalid/3"}}));
  EXPECT_EQ(ContaNavegador(), antes + 3);
}

// Spending every index is for good in the process that does it, so it runs
// in a child of its own: the tests after it keep this process's indices.
// Exit codes: 0 as expected, 1 the internal opens were not the 10000, 2 the
// count went past them, 3 the preference was not stored, 4 an internal window
// opened once they were spent.
QV_PROCESSO_FILHO(gasta_navegadores) {
  NavegadorRegistrado navegador;
  for (int i = 0; i < 10000 + 5; ++i) AbreNavegador(navegador, "t", "https://a.invalid/");
  if (navegador.abertos.size() != 10000u) return 1;
  if (ContaNavegador() != 10000) return 2;
  if (!GravaConfig("Quorvex", "Pref", "NotNavWeb3", "on")) return 3;
  AbreNavegador(navegador, "t", "https://a.invalid/externo");
  if (navegador.abertos.size() != 10000u) return 4;
  return 0;
}

TEST(AbreNavegador, DepoisDeDezMilJanelasSoONavegadorDoUsuario) {
  PastaTemporaria pasta;
  AbridorFalso abridor(pasta);
  EXPECT_EQ(teste::EsperaFilho(teste::IniciaFilho("gasta_navegadores")), 0);
  // The user's browser still opens the page.
  ASSERT_TRUE(abridor.EsperaAbertos(1));
  EXPECT_EQ(abridor.Abertos(), std::vector<std::string>{"https://a.invalid/externo"});
}

TEST(OrdenaColecao, ModosEOrdemEstavel) {
  using Lista = std::vector<std::string>;
  const struct {
    Lista entrada;
    bool ascendente;
    int modo;
    Lista saida;
  } casos[] = {
      {{"b", "a", "B"}, true, 1, {"a", "b", "B"}},
      {{"b", "a", "B"}, false, 1, {"B", "b", "a"}},
      {{"b", "a", "B"}, true, 0, {"B", "a", "b"}},
      {{"PETR4", "petr4", "Petr4", "ABEV3"}, true, 1, {"ABEV3", "PETR4", "petr4", "Petr4"}},
      {{"ÉLAN", "élan", "Elan"}, true, 1, {"Elan", "ÉLAN", "élan"}},
      // Windows-1252 byte order: "€" is 0x80, below "ÿ" 0xFF and above "z".
      {{"ÿ", "€", "z"}, true, 0, {"z", "€", "ÿ"}},
      {{"x", "x", "a"}, true, 0, {"a", "x", "x"}},
      {{"único"}, false, 1, {"único"}},
  };
  for (const auto& c : casos) {
    const auto resultado = OrdenaColecao(c.entrada, c.ascendente, c.modo);
    ASSERT_TRUE(resultado.has_value());
    EXPECT_EQ(*resultado, c.saida) << c.entrada[0] << " modo " << c.modo << " asc " << c.ascendente;
  }
  EXPECT_FALSE(OrdenaColecao({}, true, 1).has_value());
}

TEST(ExtensaoLista, AcrescentaSoQuandoFalta) {
  const std::pair<std::string, std::string> casos[] = {
      {"Minha lista", "Minha lista.stdat"}, {"Minha lista.stdat", "Minha lista.stdat"},
      {"a.stdat.bak", "a.stdat.bak"},     {"A.STDAT", "A.STDAT.stdat"},
      {"", ".stdat"},
  };
  for (const auto& [nome, esperado] : casos) EXPECT_EQ(ExtensaoLista(nome), esperado) << nome;
}

TEST(Formularios, FormCarregadoEmQualquerCaixa) {
  EXPECT_FALSE(FormCarregado("frmGraphic1"));
  auto janela = std::make_unique<QWidget>();
  janela->setObjectName("frmGraphic1");  // loaded, not shown
  EXPECT_TRUE(FormCarregado("frmGraphic1"));
  EXPECT_TRUE(FormCarregado("FRMGRAPHIC1"));
  EXPECT_TRUE(FormCarregado("frmgraphic1"));
  EXPECT_FALSE(FormCarregado("frmGraphic"));
  EXPECT_FALSE(FormCarregado(""));
  // A control inside a window is not a window.
  auto* filho = new QWidget(janela.get());
  filho->setObjectName("frmFilho");
  EXPECT_FALSE(FormCarregado("frmFilho"));
  janela.reset();
  EXPECT_FALSE(FormCarregado("frmGraphic1"));
}

TEST(Formularios, AjustaLarguraCombo) {
  QComboBox combo;
  EXPECT_TRUE(AjustaLarguraCombo(&combo, 150));
  EXPECT_EQ(combo.view()->minimumWidth(), 150);
  EXPECT_TRUE(AjustaLarguraCombo(&combo, 0));
  EXPECT_FALSE(AjustaLarguraCombo(&combo, -1));
  EXPECT_FALSE(AjustaLarguraCombo(nullptr, 150));
}

}  // namespace
}  // namespace qv
