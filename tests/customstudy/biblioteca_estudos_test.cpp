#include "customstudy/editor/biblioteca_estudos.h"

#include "common/base64.h"
#include "customstudy/editor/definicao_estudo.h"
#include "customstudy/editor/frm_est_pers.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "support/disco_cheio.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <filesystem>
#include "support/busca_minima.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A line definition is a chain of names and values parted by ":", which is why the code after Func
// may not hold a colon itself. This one uses Var1, so a save with it needs a default for that
// variable.
constexpr std::string_view kLinhaMMS =
    ":Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Vermelho:Estilo:0:Espessura:1";
constexpr std::string_view kLinhaFuncao =
    ":Linha:Minha:Tipo:Função:Func:Fe_A - Ab_A:Cor:Azul:Estilo:2:Espessura:1";

// The editor window as plain content: what the library sets is what the
// test reads back.
class JanelaFalsa : public JanelaBiblioteca {
 public:
  // Tests write here what the user would have entered and read here what the library changed.
  ConteudoEditor c;
  std::vector<std::string> nomes;
  // Index from 0 of the line whose edit button was given the focus; -1 while none was.
  int foco = -1;
  int ajuda = 0;
  int limpezas = 0;

  ConteudoEditor Conteudo() const override { return c; }
  // Takes over everything but the study name, so a load cannot change the name by this call.
  void AplicaConteudo(const ConteudoEditor& novo) override {
    const std::string nome = c.nome;
    c = novo;
    c.nome = nome;
  }
  // Cleaning starts from the present content because part of it survives, such as the text of a
  // level that gets unticked.
  void LimpaEditor() override {
    c = ConteudoLimpo(c);
    ++limpezas;
  }
  // A new list empties the chosen name. The library therefore has to put a name back after
  // listing, and the tests on saving and importing check that it does.
  void DefineNomes(const std::vector<std::string>& n) override {
    nomes = n;
    c.nome.clear();
  }
  std::string NomeEstudo() const override { return c.nome; }
  void DefineNomeEstudo(const std::string& nome) override { c.nome = nome; }
  void DefineTipoEstudo(const std::string& texto) override { c.tipo = texto; }
  void DefineValorPadraoVar(int k, int16_t valor) override { c.ValorPadraoVar[static_cast<size_t>(k)] = valor; }
  void FocaEditar(int k) override { foco = k; }
  void AbreAjuda() override { ++ajuda; }
};

// Counts the calls, so a test can tell that a save refreshed the menus and charts once and a
// refused one not at all.
class MenusFalsos : public ServicoMenusEstPers {
 public:
  int reconstroi = 0, repinta = 0;
  void ReconstroiMenus() override { ++reconstroi; }
  void RepintaGraficos() override { ++repinta; }
};

class Biblioteca : public testing::Test {
 protected:
  // pasta_ is a member and so already exists when SetUp asks for the library folder.
  void SetUp() override { fs::create_directories(Pasta()); }

  static std::string Pasta() { return PastaBiblioteca(); }
  static std::string Arquivo(const std::string& nome) { return Pasta() + "/" + nome + ".esp"; }
  static bool Existe(const std::string& nome) { return fs::exists(Arquivo(nome)); }
  // Decodes the file, so that the tests can compare the readable "@key@value@" text.
  static std::string TextoGravado(const std::string& nome) {
    return DecodificaBase64(teste::LeArquivo(Arquivo(nome)));
  }
  // Writes straight to the library, past the checks of a real save, which lets a test plant an
  // empty or odd study.
  static void GravaEstudo(const std::string& nome, std::string_view texto) {
    teste::GravaArquivo(Arquivo(nome), CodificaBase64(texto));
  }
  // Looks at the folder itself and not at ".esp" names, so a leftover temporary file would count
  // too.
  bool SemArquivos() const { return fs::is_empty(Pasta()); }

  // A study with line 1 programmed and Var1's default set, ready to save.
  static ConteudoEditor UmaLinha() {
    // The default 14 matters: with 0 the save would stop to ask for Var1, since the ticked line
    // uses it.
    ConteudoEditor c;
    c.ValorPadraoVar[0] = 14;
    c.linhas[0] = {true, std::string(kLinhaMMS)};
    return c;
  }

  // The qualifier is needed because the fixture's own GravaEstudo hides the function under test.
  bool Grava() { return qv::GravaEstudo(j_, dialogos_, &menus_); }
  // Texts in the order shown. A file choice has an empty text and still takes its place in the
  // list.
  std::vector<std::string> Textos() const {
    std::vector<std::string> t;
    for (const auto& d : dialogos_.Mostrados()) t.push_back(d.texto);
    return t;
  }
  // Needs at least one dialogue shown since the last Limpa.
  const DialogoMostrado& Ultimo() const { return dialogos_.Mostrados().back(); }

  teste::PastaTemporaria pasta_;
  DialogosRoteiro dialogos_;
  JanelaFalsa j_;
  MenusFalsos menus_;
};

TEST_F(Biblioteca, SemLinhaMarcadaPerguntaPelaAjudaENadaGrava) {
  for (RespostaMsg resposta : {RespostaMsg::Ok, RespostaMsg::Cancelar}) {
    dialogos_.Limpa();
    j_.ajuda = 0;
    j_.c.linhas[1].definicao = std::string(kLinhaMMS);  // programmed, but not ticked
    dialogos_.RespondeMensagem(resposta);
    EXPECT_FALSE(Grava());
    ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
    const DialogoMostrado& d = dialogos_.Mostrados()[0];
    EXPECT_EQ(d.texto,
              "Não há nenhuma linha configurada para este estudo.\r\n\r\nDeseja ler a AJUDA desta função agora?");
    EXPECT_EQ(d.titulo, "Erro");
    EXPECT_EQ(d.botoes, BotoesMsg::OkCancelar);
    EXPECT_EQ(d.icone, IconeMsg::Critico);
    // The second button, Cancel, is the default one, so a bare Enter does not open the help.
    EXPECT_EQ(d.botaoPadrao, 2);
    EXPECT_EQ(j_.ajuda, resposta == RespostaMsg::Ok ? 1 : 0);
    EXPECT_TRUE(SemArquivos());
  }
}

// Each check stops the save before the name is asked: nothing written,
// nothing rebuilt.
TEST_F(Biblioteca, VerificacoesQueParamAGravacao) {
  // prepara spoils a content that would otherwise be saved. It can be a plain function pointer
  // because the lambdas capture nothing.
  struct Caso {
    const char* nome;
    void (*prepara)(ConteudoEditor&);
    std::string mensagem;
  };
  const std::string invalida =
      "Linha inválida em \"Regras de Operação\".\r\n\r\nNão é possível usar Sobre-Compra, Sobre-Venda\r\n"
      "ou Linha Zero no Gráfico Principal.";
  // Each row breaks one rule. On the main chart even an unfinished clause is refused if it names a
  // level line, here in rule 4 while rule 0 is sound. 99999 lies above 32767, the largest 16-bit
  // signed value. In the last row "FOO(3" never closes its parenthesis.
  const Caso casos[] = {
      {"linha 2 marcada sem definição", [](ConteudoEditor& c) { c.linhas[1].marcada = true; },
       "A Linha 2 ainda não está configurada."},
      {"regra sem operador",
       [](ConteudoEditor& c) { c.regras[2] = {"Linha 1", "", "Linha SC", ""}; },
       "Linha incompleta em \"Regras de Operação\"."},
      {"Linha Zero na linha 4 das regras no gráfico principal",
       [](ConteudoEditor& c) {
         c.graficoPrincipal = true;
         c.regras[0] = {"Linha 1", "> (Maior)", "Número", "3"};
         c.regras[4] = {"", "", "Linha Zero", ""};
       },
       invalida},
      {"número fora de 16 bits",
       [](ConteudoEditor& c) { c.regras[0] = {"Linha 1", "> (Maior)", "Número", "99999"}; },
       "Número inválido em \"Regras de Operação\"."},
      {"dois-pontos no código",
       [](ConteudoEditor& c) {
         c.linhas[2] = {true, ":Linha:Linha 3:Tipo:Função:Func:a:b:Cor:Azul:Estilo:0:Espessura:1"};
       },
       "O código da Linha 3 não pode conter o caractere \":\"."},
      {"arroba no código",
       [](ConteudoEditor& c) { c.linhas[0].definicao = ":Linha:L:Tipo:Função:Func:Fe_A@1:Cor:Azul:Estilo:0:Espessura:1"; },
       "O caractere \"@\" não pode ser usado na Linha 1."},
      {"arroba num nível", [](ConteudoEditor& c) { c.niveis[0] = {true, "8@0"}; },
       "O caractere \"@\" não pode ser usado nos valores das linhas de nível."},
      {"código que não compila",
       [](ConteudoEditor& c) {
         c.linhas[3] = {true, ":Linha:L4:Tipo:Função:Func:MMS[Fe_A; Var1] + FOO(3:Cor:Azul:Estilo:0:Espessura:1"};
         c.ValorPadraoVar[0] = 5;
       },
       "A Linha 4 tem um erro.\r\n\r\nErro na linha 1 do código: ')' esperado"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    dialogos_.Limpa();
    dialogos_.RespondeMensagem(RespostaMsg::Ok);
    // Starts each row from a valid study, so that the message can come just from what prepara
    // changed.
    j_.c = UmaLinha();
    j_.foco = -1;
    caso.prepara(j_.c);
    EXPECT_FALSE(Grava());
    // One dialogue means that the question for the name was never reached.
    ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
    EXPECT_EQ(Ultimo().texto, caso.mensagem);
    EXPECT_EQ(Ultimo().titulo, "Erro");
    EXPECT_EQ(Ultimo().icone, IconeMsg::Critico);
    EXPECT_FALSE(Ultimo().inesperado);
    EXPECT_TRUE(SemArquivos());
    EXPECT_EQ(menus_.reconstroi, 0);
  }
  // The undefined line's "EDITAR" gets the focus.
  j_.c = UmaLinha();
  j_.c.linhas[1].marcada = true;
  Grava();
  EXPECT_EQ(j_.foco, 1);
  // So does the line whose code does not compile.
  j_.c = UmaLinha();
  // The code runs over a line break and leaves a parenthesis open. The line is the third, hence
  // the expected focus 2.
  j_.c.linhas[2] = {true, ":Linha:L3:Tipo:Função:Func:Fe_A +\r\n(1:Cor:Azul:Estilo:0:Espessura:1"};
  dialogos_.Limpa();
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Grava();
  EXPECT_EQ(j_.foco, 2);
  EXPECT_TRUE(SemArquivos());
}

TEST_F(Biblioteca, GravaComNomeTrocadoListaEReconstroiOsMenus) {
  j_.c = UmaLinha();
  j_.c.nome = "proposto";
  // The typed name holds a ":", which the save turns into "_", so file, list and window all say
  // "a_b".
  dialogos_.RespondeEntrada("a:b");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ASSERT_TRUE(Grava());
  const auto& m = dialogos_.Mostrados();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].tipo, TipoDialogo::Entrada);
  EXPECT_EQ(m[0].texto, "Escolha o nome deste estudo:");
  EXPECT_EQ(m[0].titulo, "Nome do Estudo");
  // The name already in the window is offered as the default.
  EXPECT_EQ(m[0].padrao, "proposto");
  EXPECT_EQ(m[1].texto, "Estudo Personalizado salvo com sucesso.");
  EXPECT_EQ(m[1].titulo, "Sucesso");
  EXPECT_EQ(m[1].icone, IconeMsg::Informacao);
  // Each item is "@key@value@", in the order chart, variables, lines. Var2 to Var4 are 0 and are
  // left out.
  EXPECT_EQ(TextoGravado("a_b"), "@Graf@2@@Var1@14@@Linha1@" + std::string(kLinhaMMS) + "@");
  // Listing cleared the name, so finding it here shows that it was set again afterwards.
  EXPECT_EQ(j_.c.nome, "a_b");
  EXPECT_EQ(j_.nomes, std::vector<std::string>{"a_b"});
  EXPECT_EQ(j_.c.tipo, "Estudo Pessoal");
  EXPECT_EQ(menus_.reconstroi, 1);
  EXPECT_EQ(menus_.repinta, 1);
  // Without the program's menus the file is still written.
  dialogos_.Limpa();
  dialogos_.RespondeEntrada("sem menus");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  // The menu service may be null; the save then does everything else and still reports success.
  EXPECT_TRUE(qv::GravaEstudo(j_, dialogos_, nullptr));
  EXPECT_TRUE(Existe("sem menus"));
}

TEST_F(Biblioteca, VariavelDoCodigoPerguntadaAteUmInteiroPositivo) {
  j_.c = UmaLinha();
  // Var1 and Var4 are 0 and used by ticked lines, so they are asked for. Var2 is 0 too, but its
  // line is not ticked.
  j_.c.ValorPadraoVar = {0, 0, -2, 0};  // a negative default is not asked for
  j_.c.linhas[1] = {true, ":Linha:L2:Tipo:Função:Func:Var3 + Var4:Cor:Azul:Estilo:0:Espessura:1"};
  j_.c.linhas[2] = {false, ":Linha:L3:Tipo:Função:Func:Var2:Cor:Azul:Estilo:0:Espessura:1"};  // not ticked
  // Cancel, a negative number and a text that is no number each bring the same question back. The
  // fourth answer, 5, is accepted.
  dialogos_.RespondeEntrada(std::nullopt);
  dialogos_.RespondeEntrada("-3");
  dialogos_.RespondeEntrada("x");
  dialogos_.RespondeEntrada("5");
  dialogos_.RespondeEntrada("7");  // Var4
  dialogos_.RespondeEntrada("v");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ASSERT_TRUE(Grava());
  const auto& m = dialogos_.Mostrados();
  // Four questions for Var1, one for Var4, one for the name and the message of success.
  ASSERT_EQ(m.size(), 7u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(m[i].texto, "Digite um valor válido para a variável \"Var1\".");
    EXPECT_EQ(m[i].titulo, "Variável \"Var1\"");
    EXPECT_EQ(m[i].padrao, "0");
  }
  EXPECT_EQ(m[4].titulo, "Variável \"Var4\"");
  // The first 40 characters reach just past "@Linha1". They hold the accepted 5 and 7 and the
  // untouched -2, and no Var2.
  EXPECT_EQ(TextoGravado("v").substr(0, 40), "@Graf@2@@Var1@5@@Var3@-2@@Var4@7@@Linha1");
  // The answers also go back into the window, so a second save would not ask again.
  EXPECT_EQ(j_.c.ValorPadraoVar, (std::array<int16_t, 4>{5, 0, -2, 7}));
}

TEST_F(Biblioteca, NiveisSoNoGraficoAuxiliarEEscadaERegras) {
  for (bool principal : {false, true}) {
    SCOPED_TRACE(principal);
    dialogos_.Limpa();
    j_.c = UmaLinha();
    j_.c.graficoPrincipal = principal;
    // The third level has a text but no tick, and it appears in neither file.
    j_.c.niveis = {NivelDoEditor{true, "80"}, NivelDoEditor{true, "20"}, NivelDoEditor{false, "0"}};
    j_.c.escada = true;
    // The rules form pairs: 0 and 1 buy, 2 and 3 sell, 4 and 5 the third group. Rule 1 without
    // rule 0 is written as "Compra1", the first clause of its group.
    j_.c.regras[1] = {"Linha 1", "> (Maior)", "Número", "50"};  // alone in its group: the first clause
    j_.c.regras[2] = {"Linha 1", "< (Menor)", "Linha 1", ""};
    j_.c.regras[3] = {"Linha 1", "<> (Diferente)", "Linha 1", ""};
    // Connector 1 belongs to the second pair, rules 2 and 3, and shows up as the suffix of
    // "Venda2-OU".
    j_.c.juncoes[1] = JuncaoRegras::OU;
    const std::string nome = principal ? "p" : "a";
    dialogos_.RespondeEntrada(nome);
    dialogos_.RespondeMensagem(RespostaMsg::Ok);
    ASSERT_TRUE(Grava());
    // The main chart has no level lines, so the ticked levels are dropped from the file without a
    // message.
    const std::string niveis = principal ? "" : "@SC@80@@SV@20@";
    EXPECT_EQ(TextoGravado(nome), std::string("@Graf@") + (principal ? "P" : "2") + "@@Var1@14@@Linha1@" +
                                     std::string(kLinhaMMS) + "@" + niveis +
                                     "@ESCADA@@Compra1@Linha 1_> (Maior)_Número_50@"
                                     "@Venda1@Linha 1_< (Menor)_Linha 1_@@Venda2-OU@Linha 1_<> (Diferente)_Linha 1_@");
  }
}

TEST_F(Biblioteca, PerguntasDoNomeVoltamAoNome) {
  // An empty file is enough for the name to count as taken.
  GravaEstudo("existe", "");
  // A stored flag marks "oficial" as a coded study, which brings a warning before the name is
  // accepted.
  ASSERT_TRUE(GravaConfig(kAplicacao, "EstPersFlag", "oficial", "10"));
  j_.c = UmaLinha();
  j_.c.nome = "existe";
  j_.c.tipo = "antes";
  // Each refused name leads back to the question, so the answers alternate between a name and a
  // reply. That makes four names and four messages, the eight dialogues counted below.
  dialogos_.RespondeEntrada("existe");
  dialogos_.RespondeMensagem(RespostaMsg::Nao);  // do not replace: asked again
  dialogos_.RespondeEntrada("..");               // refused: asked again
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  dialogos_.RespondeEntrada("oficial");
  dialogos_.RespondeMensagem(RespostaMsg::Sim);  // change the name: asked again
  dialogos_.RespondeEntrada("");                 // gives up
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_FALSE(Grava());
  const auto& m = dialogos_.Mostrados();
  ASSERT_EQ(m.size(), 8u);
  EXPECT_EQ(m[1].texto, "Deseja substituir o estudo já existente?\r\n\r\n\"existe\"");
  EXPECT_EQ(m[1].titulo, "Pergunta");
  EXPECT_EQ(m[1].botoes, BotoesMsg::SimNao);
  // The question offers the name of the window again, not a name typed in between.
  EXPECT_EQ(m[2].padrao, "existe");
  EXPECT_EQ(m[3].titulo, "Erro");
  EXPECT_NE(m[3].texto.find("\"..\""), std::string::npos);
  EXPECT_EQ(m[5].texto,
            "Este estudo já existe com este nome no Quorvex,\r\nvocê pode salvá-lo agora mas irá perdê-lo ao "
            "reiniciar\r\no software.\r\n\r\noficial\r\n\r\nDeseja modificar o nome escolhido agora para "
            "garantir\r\na integridade do estudo no futuro?");
  EXPECT_EQ(m[7].texto, "O estudo não foi salvo.");
  EXPECT_EQ(m[7].titulo, "Advertência");
  EXPECT_EQ(m[7].icone, IconeMsg::Exclamacao);
  // The planted file was empty and must still be so, since replacing it was declined.
  EXPECT_EQ(TextoGravado("existe"), "");
  EXPECT_FALSE(Existe("oficial"));
  // The refused ".." would have given "...esp" once the ending was added.
  EXPECT_FALSE(fs::exists(Pasta() + "/...esp"));
  EXPECT_EQ(menus_.reconstroi, 0);

  // A coded name kept: the label stays; replacing answered Yes.
  dialogos_.Limpa();
  j_.c.tipo = "antes";
  dialogos_.RespondeEntrada("oficial");
  // "Nao" here means do not change the name, so the save goes ahead. In the question about
  // replacing, "Nao" means the opposite: it stops the save and asks for the name again.
  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ASSERT_TRUE(Grava());
  EXPECT_EQ(j_.c.tipo, "antes");
  dialogos_.Limpa();
  dialogos_.RespondeEntrada("existe");
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ASSERT_TRUE(Grava());
  EXPECT_NE(TextoGravado("existe"), "");
}

TEST_F(Biblioteca, GravacaoQueFalhaEAvisada) {
  // A folder where the file should go: the write cannot replace it.
  fs::create_directories(Arquivo("preso"));
  j_.c = UmaLinha();
  dialogos_.RespondeEntrada("preso");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_FALSE(Grava());
  // Just the name and the error: a folder under that name does not count as an existing study, so
  // nothing asks about replacing it.
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(Ultimo().texto, "O estudo não pôde ser gravado.");
  EXPECT_EQ(Ultimo().titulo, "Erro");
  EXPECT_EQ(menus_.reconstroi, 0);
}

TEST_F(Biblioteca, GravadoECarregadoVoltaIgual) {
  // Fills the kinds of item a study can hold, with both a negative and a zero default and a level
  // with a decimal comma, so that an item lost on the way breaks the comparison below.
  ConteudoEditor c;
  c.nome = "Completo";
  c.tipo = "Estudo Pessoal";
  c.ValorPadraoVar = {14, -3, 0, 200};
  c.linhas[0] = {true, std::string(kLinhaMMS)};
  c.linhas[1] = {true, std::string(kLinhaFuncao)};
  c.niveis = {NivelDoEditor{true, "70"}, NivelDoEditor{true, "30"}, NivelDoEditor{true, "1,5"}};
  c.escada = true;
  c.regras[0] = {"Linha 1", ">= (Maior ou Igual)", "Linha SC", ""};
  c.regras[1] = {"Linha 2", "<= (Menor ou Igual)", "Número", "-7"};
  c.regras[2] = {"Linha 1", "= (Igual)", "Linha Zero", ""};
  c.regras[4] = {"Linha 2", "< (Menor)", "Linha SV", ""};
  c.regras[5] = {"Linha 1", "<> (Diferente)", "Linha 2", ""};
  // The second group has one clause, so its OU does not get into the file. The other two groups
  // have both clauses and store theirs.
  c.juncoes = {JuncaoRegras::E, JuncaoRegras::OU, JuncaoRegras::OU};
  j_.c = c;
  dialogos_.RespondeEntrada("Completo");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ASSERT_TRUE(Grava());
  EXPECT_NE(TextoGravado("Completo").find("@Indef2-OU@"), std::string::npos);

  JanelaFalsa outra;
  outra.c.nome = "Completo";
  // Leftover text in a line that the study does not have; loading must clear it.
  outra.c.linhas[3] = {true, "sobra"};
  // A group with one clause keeps the window's connector.
  outra.c.juncoes = {JuncaoRegras::OU, JuncaoRegras::OU, JuncaoRegras::E};
  dialogos_.Limpa();
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  CarregaEstudo(outra, dialogos_);
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(Ultimo().texto, "Estudo carregado com sucesso.");
  EXPECT_EQ(Ultimo().titulo, "Sucesso");
  // The first and third connectors began different and come from the file. The second matches
  // because this window already held OU, and the name matches because it was typed in beforehand.
  EXPECT_EQ(outra.c, c);
  EXPECT_EQ(outra.limpezas, 1);
}

TEST_F(Biblioteca, CargasQueFalham) {
  // A stored flag changes the label of the study, and the label is set even when the load fails.
  ASSERT_TRUE(GravaConfig(kAplicacao, "EstPersFlag", "ruim", "11"));
  struct Caso {
    const char* nome;
    std::string conteudo;  // file bytes; "" = no file
    bool principal;        // what the window shows afterwards
    bool linha1;
    bool escada;           // the step item is read before the rules
  };
  const std::string linha = "@Linha1@" + std::string(kLinhaMMS) + "@";
  const Caso casos[] = {
      {"Var1 não inteiro", CodificaBase64("@Graf@P@@Var1@x@" + linha), true, false, true},
      {"regra fora das listas", CodificaBase64("@Graf@P@" + linha + "@Compra1@Linha 9_> (Maior)_Linha 1_@"), true,
       true, false},
      {"valor sem @ de fecho", CodificaBase64("@Graf@P@@Linha1@abc"), true, false, true},
      {"Base64 estragado", "@@@@", false, false, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    dialogos_.Limpa();
    teste::GravaArquivo(Arquivo("ruim"), caso.conteudo);
    j_.c = ConteudoEditor{};
    j_.c.nome = "ruim";
    // Set to true to show how far the load got. The file in the rules row has no step item, so
    // passing that point turned it off; the other rows failed earlier and left it alone.
    j_.c.escada = true;
    CarregaEstudo(j_, dialogos_);
    ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
    EXPECT_EQ(Ultimo().texto, "Ocorreu um erro ao abrir este estudo.");
    EXPECT_EQ(Ultimo().titulo, "Erro");
    EXPECT_EQ(j_.c.graficoPrincipal, caso.principal);
    EXPECT_EQ(j_.c.linhas[0].marcada, caso.linha1);
    EXPECT_EQ(j_.c.tipo, "Estudo Quorvex: Classificado como \"Entra na Próx. Barra e Sai Imediato\"");
    EXPECT_EQ(j_.c.escada, caso.escada);
  }
  // A missing file leaves the window as it was.
  dialogos_.Limpa();
  // The opposite of the broken files above: with no file to read, the window is not even cleared,
  // so the user's work stays.
  j_.c = UmaLinha();
  j_.c.nome = "nenhum";
  j_.limpezas = 0;
  CarregaEstudo(j_, dialogos_);
  EXPECT_EQ(Ultimo().texto, "Ocorreu um erro ao abrir este estudo.");
  EXPECT_EQ(j_.limpezas, 0);
  EXPECT_TRUE(j_.c.linhas[0].marcada);
}

TEST_F(Biblioteca, ArquivoVazioCarregaJanelaLimpa) {
  // An empty file counts as a study with nothing in it, not as an error.
  teste::GravaArquivo(Arquivo("vazio"), "");
  j_.c = UmaLinha();
  j_.c.nome = "vazio";
  j_.c.escada = true;
  j_.c.graficoPrincipal = true;
  j_.c.niveis[0] = {true, "75"};
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  CarregaEstudo(j_, dialogos_);
  EXPECT_EQ(Ultimo().texto, "Estudo carregado com sucesso.");
  // Steps and main chart fall back to off although no item says so.
  ConteudoEditor esperado;
  esperado.nome = "vazio";
  esperado.tipo = "Estudo Pessoal";
  esperado.niveis[0].texto = "75";  // the text stays, unticked
  EXPECT_EQ(j_.c, esperado);
}

TEST_F(Biblioteca, ListaSoArquivosDeEstudoEmOrdem) {
  j_.nomes = {"antiga"};
  ListaEstudos(j_);
  EXPECT_EQ(j_.nomes, std::vector<std::string>{"antiga"});  // nothing to list: unchanged
  // The ending must be ".esp" exactly, in lower case and last, with a name before it. A folder
  // called "pasta.esp" does not count either.
  for (const char* arquivo : {"b.esp", "A.esp", "X.ESP", "nota.txt", "c.esp.bak", ".esp"})
    teste::GravaArquivo(Pasta() + "/" + arquivo, "");
  fs::create_directories(Pasta() + "/pasta.esp");
  ListaEstudos(j_);
  EXPECT_EQ(j_.nomes, (std::vector<std::string>{"A", "b"}));
}

TEST_F(Biblioteca, TextosDeClassificacao) {
  // The empty code stands for a name without a stored flag, which is a personal study.
  const std::pair<const char*, const char*> casos[] = {
      {"", "Estudo Pessoal"},
      {"10", "Estudo Quorvex: Classificado como \"Dispara na Próx. Barra (Entrada + Saída)\""},
      {"11", "Estudo Quorvex: Classificado como \"Entra na Próx. Barra e Sai Imediato\""},
      {"00", "Estudo Quorvex: Classificado como \"Disparo Imediato (Entrada + Saída)\""},
  };
  for (const auto& [codigo, texto] : casos) EXPECT_EQ(TextoClassificacao(codigo), texto) << codigo;
}

TEST_F(Biblioteca, ExcluiOUltimoEstudoEAListaFica) {
  GravaEstudo("unico", "@Graf@2@");
  ListaEstudos(j_);
  j_.c.nome = "unico";
  // Declining keeps the file, and the function returns false as it does for a failure.
  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  EXPECT_FALSE(ExcluiEstudo(j_, dialogos_));
  EXPECT_EQ(dialogos_.Mostrados()[0].texto,
            "Excluindo: \"unico\"\r\n\r\nDeseja excluir em definitivo este estudo?\r\n\r\nEsta ação não poderá ser "
            "desfeita.");
  EXPECT_TRUE(Existe("unico"));

  dialogos_.Limpa();
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_TRUE(ExcluiEstudo(j_, dialogos_));
  EXPECT_FALSE(Existe("unico"));
  EXPECT_EQ(Ultimo().texto, "Estudo \"unico\" excluído com sucesso.");
  // Deleting the last study leaves nothing to list, and an empty listing does not touch the
  // window. The deleted name therefore stays in the list.
  EXPECT_EQ(j_.nomes, std::vector<std::string>{"unico"});

  dialogos_.Limpa();
  // The name can still be chosen from that stale list, so deleting it again must give a warning
  // and not a success.
  j_.c.nome = "unico";
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_FALSE(ExcluiEstudo(j_, dialogos_));
  EXPECT_EQ(Ultimo().texto, "Estudo \"unico\" não encontrado.");
  EXPECT_EQ(Ultimo().titulo, "Advertência");

  dialogos_.Limpa();
  j_.c.nome.clear();
  // With no name chosen nothing is asked and nothing is shown.
  EXPECT_FALSE(ExcluiEstudo(j_, dialogos_));
  EXPECT_TRUE(dialogos_.Mostrados().empty());
}

TEST_F(Biblioteca, ExportaCopiaOArquivo) {
  const std::string texto = "@Graf@P@@Linha1@" + std::string(kLinhaMMS) + "@";
  GravaEstudo("meu", texto);
  j_.c.nome = "meu";
  const std::string destino = pasta_.Arquivo("fora.esp");
  // RespondeArquivo queues the path the user picks; an empty one stands for Cancel.
  dialogos_.RespondeArquivo(destino);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_TRUE(ExportaEstudo(j_, dialogos_));
  EXPECT_EQ(dialogos_.Mostrados()[0].filtro, "Estudo Personalizado (*.esp)|*.esp");
  EXPECT_EQ(dialogos_.Mostrados()[0].nomeSugerido, "meu.esp");
  EXPECT_EQ(Ultimo().texto, "Estudo Personalizado exportado com sucesso.");
  // The export copies the file byte by byte, still in Base64.
  EXPECT_EQ(teste::LeArquivo(destino), teste::LeArquivo(Arquivo("meu")));
  // Cancel and a missing study end without a message.
  dialogos_.Limpa();
  dialogos_.RespondeArquivo("");
  EXPECT_FALSE(ExportaEstudo(j_, dialogos_));
  j_.c.nome = "nenhum";
  dialogos_.RespondeArquivo(pasta_.Arquivo("outro.esp"));
  EXPECT_FALSE(ExportaEstudo(j_, dialogos_));
  // Both dialogues are file choices: the missing study is noticed after the path was picked, and
  // no message follows.
  EXPECT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_FALSE(fs::exists(pasta_.Arquivo("outro.esp")));
}

// A disk that fills up during the copy: the export and the import say so,
// report no success and leave no file (nor a cut one) under the name.
TEST_F(Biblioteca, ExportarEImportarEmDiscoCheioAvisam) {
  // Long code: a file well beyond the disk's room.
  std::string codigo;
  while (codigo.size() < 64 * 1024) codigo += "Fe_A + Ab_A * 2 - Mi_A + ";
  // The repeated code ends in "+", so "Ma_A" completes it. The study itself is valid, which leaves
  // the disk as the one cause of failure.
  const std::string texto = "@Graf@P@@Linha1@:Linha:L:Tipo:Função:Func:" + codigo + "Ma_A:Cor:Azul:Estilo:0:Espessura:1@";
  GravaEstudo("longo", texto);
  const auto tamanho = fs::file_size(Arquivo("longo"));
  teste::GravaArquivo(pasta_.Arquivo("Chegando.esp"), teste::LeArquivo(Arquivo("longo")));
  j_.c.nome = "longo";
  const std::string destino = pasta_.Arquivo("fora.esp");
  // Answers for both calls are queued ahead: path and message for the export, then path and
  // message for the import.
  dialogos_.RespondeArquivo(destino);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  dialogos_.RespondeArquivo(pasta_.Arquivo("Chegando.esp"));
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  {
    // Half the size lets the copy begin and fail midway. The block ends the limit before the
    // results are checked.
    teste::DiscoCheio cheio(tamanho / 2);
    EXPECT_FALSE(ExportaEstudo(j_, dialogos_));
    EXPECT_FALSE(ImportaEstudo(j_, dialogos_, &menus_));
  }
  // The empty texts are the two file choices, so each call shows one error and no success.
  const std::vector<std::string> esperados = {
      "", "O estudo não pôde ser exportado para:\r\n\r\n" + destino, "", "O estudo não pôde ser importado."};
  ASSERT_EQ(Textos(), esperados);
  EXPECT_EQ(dialogos_.Mostrados()[1].titulo, "Erro");
  EXPECT_EQ(dialogos_.Mostrados()[3].titulo, "Erro");
  EXPECT_FALSE(fs::exists(destino));
  EXPECT_FALSE(Existe("Chegando"));
  EXPECT_EQ(menus_.reconstroi, 0);
}

TEST_F(Biblioteca, ImportaPerguntaAntesDeSubstituirERecusaArquivoRuim) {
  const std::string novo = CodificaBase64("@Graf@2@@Linha1@" + std::string(kLinhaMMS) + "@");
  teste::GravaArquivo(pasta_.Arquivo("Importado.esp"), novo);
  // Listing clears the name box, so the import has to restore what the user had typed there.
  j_.c.nome = "digitado";
  dialogos_.RespondeArquivo(pasta_.Arquivo("Importado.esp"));
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ASSERT_TRUE(ImportaEstudo(j_, dialogos_, &menus_));
  EXPECT_EQ(teste::LeArquivo(Arquivo("Importado")), novo);
  EXPECT_EQ(Ultimo().texto, "Estudo Personalizado importado com sucesso.");
  EXPECT_EQ(j_.nomes, std::vector<std::string>{"Importado"});
  EXPECT_EQ(j_.c.nome, "digitado");
  EXPECT_EQ(menus_.reconstroi, 1);
  EXPECT_EQ(menus_.repinta, 1);

  // The same name again: asked; No keeps the study in the library.
  GravaEstudo("Importado", "@Graf@P@");
  // The planted study differs from the file being imported, so an unchanged content proves that
  // "Nao" was respected.
  const std::string antes = teste::LeArquivo(Arquivo("Importado"));
  dialogos_.Limpa();
  dialogos_.RespondeArquivo(pasta_.Arquivo("Importado.esp"));
  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  EXPECT_FALSE(ImportaEstudo(j_, dialogos_, &menus_));
  EXPECT_EQ(dialogos_.Mostrados()[1].texto, "Deseja substituir o estudo já existente?\r\n\r\n\"Importado\"");
  EXPECT_EQ(teste::LeArquivo(Arquivo("Importado")), antes);
  dialogos_.Limpa();
  dialogos_.RespondeArquivo(pasta_.Arquivo("Importado.esp"));
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_TRUE(ImportaEstudo(j_, dialogos_, &menus_));
  EXPECT_EQ(teste::LeArquivo(Arquivo("Importado")), novo);

  // Files that are no study: refused, nothing copied.
  teste::GravaArquivo(pasta_.Arquivo("lixo.esp"), "isto não é um estudo");
  // Valid Base64 whose last value lacks its closing "@", so a check of the coding alone would let
  // it through.
  teste::GravaArquivo(pasta_.Arquivo("sem fecho.esp"), CodificaBase64("@Graf@2@@Linha1@abc"));
  // Good content under the wrong ending is refused as well.
  teste::GravaArquivo(pasta_.Arquivo("texto.txt"), novo);
  // Four bytes above the largest size accepted.
  teste::GravaArquivo(pasta_.Arquivo("grande.esp"), std::string(kTamanhoMaximoEsp + 4, 'A'));
  for (const char* arquivo : {"lixo.esp", "sem fecho.esp", "texto.txt", "grande.esp"}) {
    SCOPED_TRACE(arquivo);
    dialogos_.Limpa();
    dialogos_.RespondeArquivo(pasta_.Arquivo(arquivo));
    dialogos_.RespondeMensagem(RespostaMsg::Ok);
    EXPECT_FALSE(ImportaEstudo(j_, dialogos_, &menus_));
    EXPECT_EQ(Ultimo().texto, "Ocorreu um erro ao abrir este estudo.");
    EXPECT_EQ(Ultimo().titulo, "Erro");
  }
  // After four refusals the library still lists the one good import.
  EXPECT_EQ(NomesDaBiblioteca(Pasta()), std::vector<std::string>{"Importado"});

  // Cancel: nothing at all.
  dialogos_.Limpa();
  dialogos_.RespondeArquivo("");
  EXPECT_FALSE(ImportaEstudo(j_, dialogos_, &menus_));
  // The file choice itself is the one dialogue; Cancel brings no message.
  EXPECT_EQ(dialogos_.Mostrados().size(), 1u);
}

// The window's own buttons reach the library: Gravar pressed on the
// focused button writes the study and lists its name.
class BibliotecaNaJanela : public testing::Test {
 protected:
  void SetUp() override {
    // The actions come first because the window is built on them. Activating it and running the
    // events lets Qt hand out the focus, which the key presses below rely on.
    acoes_ = CriaBibliotecaDoPrograma(menus_, teste::BuscaDaMaquina());
    j_ = std::make_unique<frmEstPers>(*acoes_, dialogos_);
    j_->show();
    j_->activateWindow();
    QApplication::processEvents();
  }
  // Destroys the window while the actions, dialogues and menus it was built with still exist.
  void TearDown() override { j_.reset(); }
  std::unique_ptr<AcoesBibliotecaEstudos> acoes_;
  // Finds a child widget by object name. A missing one is noted as a failure and comes back null,
  // since ASSERT cannot be used in a function that returns a value.
  template <class T>
  T* C(const QString& nome) {
    T* c = j_->findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << nome.toStdString();
    return c;
  }
  void Aperta(QWidget* w) {
    // The key goes to whichever widget has the focus, so the focus is set and confirmed first.
    // Space then presses a button or toggles a check box.
    w->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w);
    teste::TeclaNoFoco(Qt::Key_Space, " ");
  }

  teste::PastaTemporaria pasta_;
  DialogosRoteiro dialogos_;
  MenusFalsos menus_;
  std::unique_ptr<frmEstPers> j_;
};

TEST_F(BibliotecaNaJanela, GravarEscreveOEstudoEListaONome) {
  ConteudoEditor c;
  c.ValorPadraoVar[0] = 14;
  c.linhas[0] = {true, std::string(kLinhaMMS)};
  c.linhas[1] = {true, ""};
  j_->AplicaConteudo(c);
  // Line 2 is ticked but never programmed: its EDITAR gets the focus.
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Aperta(C<QPushButton>("cmdGravar"));
  EXPECT_EQ(dialogos_.Mostrados().back().texto, "A Linha 2 ainda não está configurada.");
  EXPECT_EQ(QApplication::focusWidget(), C<QPushButton>("cmdEdit1"));

  Aperta(C<QCheckBox>("chkLinha1"));
  ASSERT_FALSE(C<QCheckBox>("chkLinha1")->isChecked());
  dialogos_.Limpa();
  dialogos_.RespondeEntrada("Meu Estudo");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Aperta(C<QPushButton>("cmdGravar"));
  EXPECT_EQ(dialogos_.Mostrados().back().texto, "Estudo Personalizado salvo com sucesso.");
  EXPECT_TRUE(fs::exists(PastaBiblioteca() + "/Meu Estudo.esp"));
  EXPECT_EQ(j_->Nomes(), std::vector<std::string>{"Meu Estudo"});
  EXPECT_EQ(j_->NomeEstudo(), "Meu Estudo");
  EXPECT_EQ(menus_.reconstroi, 1);

  // Chosen in the list, the study comes back into a cleared window.
  j_->LimpaEditor();
  dialogos_.Limpa();
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  QComboBox* nomes = C<QComboBox>("cboNome");
  nomes->setFocus();
  QApplication::processEvents();
  // The Down key picks an entry of the closed combo box, and that choice alone loads the study,
  // with no button pressed.
  teste::TeclaNoFoco(Qt::Key_Down);
  EXPECT_EQ(dialogos_.Mostrados().back().texto, "Estudo carregado com sucesso.");
  EXPECT_TRUE(C<QCheckBox>("chkLinha0")->isChecked());
  EXPECT_EQ(j_->Conteudo().linhas[0].definicao, kLinhaMMS);
}

// "Exportar" pressed in the editor on a disk that fills up: the user is
// told, no success is claimed and nothing stands under the chosen name.
TEST_F(BibliotecaNaJanela, ExportarEmDiscoCheioAvisaNaJanela) {
  std::string codigo;
  while (codigo.size() < 64 * 1024) codigo += "Fe_A + Ab_A * 2 - Mi_A + ";
  teste::GravaArquivo(PastaBiblioteca() + "/longo.esp",
                      CodificaBase64("@Graf@P@@Linha1@:Linha:L:Tipo:Função:Func:" + codigo +
                                     "Ma_A:Cor:Azul:Estilo:0:Espessura:1@"));
  // Names the study directly; the file was written behind the window's back, so its list does not
  // hold it.
  j_->DefineNomeEstudo("longo");
  const std::string destino = pasta_.Arquivo("fora.esp");
  dialogos_.RespondeArquivo(destino);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  {
    // The file size is read before the limit starts, as an argument of the constructor.
    teste::DiscoCheio cheio(fs::file_size(PastaBiblioteca() + "/longo.esp") / 2);
    Aperta(C<QPushButton>("cmdExport"));
  }
  // The file choice and the error, with no message of success after them.
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[1].texto, "O estudo não pôde ser exportado para:\r\n\r\n" + destino);
  EXPECT_EQ(dialogos_.Mostrados()[1].titulo, "Erro");
  EXPECT_FALSE(fs::exists(destino));
}

}  // namespace
}  // namespace qv
