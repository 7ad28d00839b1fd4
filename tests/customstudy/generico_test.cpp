/*
 * Exercises Generico end to end: a definition text is stored in the settings, Generico is called
 * with scripted answers, and the tests then check the window parameters, the rules, the stored
 * lines and the dialogs that were shown. Cenario holds that shared state, so calls within one test
 * build on each other. Answers must be queued before the call that consumes them, in the order the
 * questions come. The cases cover the menu route, the pane reload, the run without questions, and
 * the calls that must end without changing anything.
 */
#include "customstudy/runner/generico.h"

#include "chart/pintura/menus_pintura.h"
#include "customstudy/editor/definicao_estudo.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "studies/carrega_estudo.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const std::string kLinha1 = ":Linha:Média:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Vermelho:Estilo:0:Espessura:1";
const std::string kAuxiliar = "@Graf@2@@Var1@14@@Linha1@" + kLinha1 + "@@SC@80@@SV@20@@LZ@0,5@@ESCADA@" +
                              "@Compra1@Linha 1_> (Maior)_Linha SC_@@Venda1@Linha 1_< (Menor)_Número_15@";
// "P" in place of a pane number leads to pane 3. The text has Var2 without a Linha2, and gives the
// second buy clause in both the OU and the E spelling, to pin down which name and which clause
// win.
const std::string kPreco = "@Graf@P@@Var2@9@@Linha1@" + kLinha1 + "@@SC@80@@SV@20@@LZ@3@@ESCADA@" +
                           "@Compra1@Linha 1_> (Maior)_Linha 2_@@Compra2-OU@Linha 1_> (Maior)_Número_1@" +
                           "@Compra2-E@Linha 2_< (Menor)_Número_2@";

// Gives the same answer to each pane question and keeps the titles, so an empty titulos proves
// that the question was not asked.
class AlvoRoteiro : public DialogoPainelAlvo {
 public:
  std::string resposta = "0";
  std::vector<std::string> titulos;
  std::string Botao(const std::string& titulo, int) override {
    titulos.push_back(titulo);
    return resposta;
  }
};

// Serves a fixed item list and counts the reads. The counter is mutable because the overridden
// method is const.
class MenusFixos : public MenusEstPers {
 public:
  std::vector<ItemMenuEstPers> itens;
  mutable int lidos = 0;
  std::vector<ItemMenuEstPers> ItensEstPers() const override {
    ++lidos;
    return itens;
  }
};

// Members are built in declaration order: perguntas is constructed from dialogos and alvo, so both
// must stay declared before it. The folder comes first and therefore outlives the other members.
struct Cenario {
  teste::PastaTemporaria pasta;
  DialogosRoteiro dialogos;
  AlvoRoteiro alvo;
  PerguntasGenericoDialogos perguntas{dialogos, alvo, 0};
  MenusFixos menus;
  ParametrosEstudoJanela janela;
  RegrasEstudo regras;

  void Guarda(const std::string& nome, const std::string& texto) {
    GravaConfig(kAplicacao, kSecaoDefinicoesEstPers, nome, texto);
  }
  // In these tests a perguntasPedido of -1 asks the user and 0 does not. A gIndex of 4 with
  // reload3 at 0 leaves the pane to be determined, while a gIndex of 0 to 3 with reload3 at -1
  // reloads that pane: (-1, 3, -1) reloads pane 3.
  ResultadoGenerico Chama(const std::string& nome, int perguntasPedido, int gIndex, int reload3) {
    return Generico(nome, {perguntasPedido, gIndex, reload3, 1}, janela, regras, &perguntas, &menus);
  }
  // The default "<ausente>" tells a key that was never written from one stored as an empty text, a
  // difference the tests rely on.
  std::string Linha(const std::string& nome, int k, int painel) {
    return LeConfig(kAplicacao, SecaoLinhaEstudo(nome, k), std::to_string(painel), "<ausente>");
  }
};

TEST(Generico, EstudoAuxiliarEscolhidoNoMenu) {
  Cenario c;
  c.Guarda("Meu Estudo", kAuxiliar);
  c.alvo.resposta = "1";
  // The three answers are consumed in the order Var1, over-sold level, over-bought level. Swapping
  // the last two would put 75 in SVPainel and 25 in SCPainel.
  c.dialogos.RespondeEntrada("21");
  c.dialogos.RespondeEntrada("25");
  c.dialogos.RespondeEntrada("75");
  const ResultadoGenerico r = c.Chama("Meu Estudo", -1, 4, 0);
  ASSERT_EQ(r.fim, FimGenerico::Feito) << r.erro;
  EXPECT_EQ(r.painel, 1);
  EXPECT_EQ(c.alvo.titulos, std::vector<std::string>{"Meu Estudo"});
  const auto& d = c.dialogos.Mostrados();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].texto, "Digite o número da Variável 1.\r\n\r\nMédia");
  EXPECT_EQ(d[0].titulo, "Variável 1 - Meu Estudo");
  EXPECT_EQ(d[0].padrao, "14");
  EXPECT_EQ(d[1].texto, "Digite o percentual para traçar a reta de sobre-venda.");
  EXPECT_EQ(d[1].titulo, "Reta de Sobre-Venda");
  EXPECT_EQ(d[1].padrao, "20");
  EXPECT_EQ(d[2].titulo, "Reta de Sobre-Compra");
  EXPECT_EQ(d[2].padrao, "80");

  EXPECT_EQ(c.janela.iSVC, "1");
  EXPECT_EQ(c.janela.fVar, (std::array<double, 4>{21, 0, 0, 0}));
  // Levels are kept by pane, so the answer 25 lands at index 1 and the slots of the other panes
  // stay 0.
  EXPECT_EQ(c.janela.SVPainel, (std::array<int, 3>{0, 25, 0}));
  EXPECT_EQ(c.janela.SCPainel, (std::array<int, 3>{0, 75, 0}));
  EXPECT_EQ(c.janela.LZEstudo, "0,5");
  EXPECT_EQ(c.janela.EscadaPainel, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(c.Linha("Meu Estudo", 1, 1), kLinha1);
  // Lines the study does not define are written as empty texts, not skipped; a skipped one would
  // read "<ausente>" here.
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(c.Linha("Meu Estudo", k, 1), "");
  EXPECT_EQ(LeConfig(kAplicacao, SecaoLinhaZeroEstudo("Meu Estudo"), "1"), "0,5");
  EXPECT_EQ(c.regras.C1().cboLinhasSCV, "Linha SC");
  EXPECT_EQ(c.regras.V1().txtNum, 15);
  EXPECT_FALSE(c.regras.C2().presente);
  EXPECT_EQ(c.regras.C12, "");
  // A study picked from a menu asks no new computation of any pane.
  EXPECT_TRUE(ListaConfig(kAplicacao, "execEstPers-Param").empty());
}

TEST(Generico, EstudoDePrecoJaMostradoSoDesliga) {
  Cenario c;
  c.Guarda("P", kPreco);
  // The submenus as the paint mirrors them; the study sits in the last one.
  MenusPintura pintura;
  // Two submenus of two items each flatten to four, in submenu order, so ": P" ends up at index 3,
  // the one unmarked further down. A caption is the study name after ": ".
  pintura.mnuEstPers[3] = {{"", false, "", true}, {": Outro", true, "3", true}};
  pintura.mnuEstPers[9] = {{"Categoria: Pessoais", false, "", true}, {": P", true, "3", true}};
  c.menus.itens = MenusEstPersPintura(pintura).ItensEstPers();
  EXPECT_EQ(c.menus.itens.size(), 4u);
  c.janela.iSVC = "0";
  const ResultadoGenerico r = c.Chama("P", -1, 4, 0);
  EXPECT_EQ(r.fim, FimGenerico::JaMarcado);
  // The pane is already decided when the marked item ends the call: iSVC goes from "0" to "3",
  // while no line is stored and no variable is set.
  EXPECT_EQ(c.janela.iSVC, "3");
  EXPECT_TRUE(c.dialogos.Mostrados().empty());
  EXPECT_EQ(c.Linha("P", 1, 3), "<ausente>");
  EXPECT_EQ(c.janela.fVar, (std::array<double, 4>{}));

  // Not shown yet: placed on the price pane, its levels passed over.
  c.menus.itens[3].marcado = false;
  c.dialogos.RespondeEntrada("10");
  const ResultadoGenerico novo = c.Chama("P", -1, 4, 0);
  ASSERT_EQ(novo.fim, FimGenerico::Feito) << novo.erro;
  EXPECT_EQ(novo.painel, 3);
  EXPECT_EQ(c.dialogos.Mostrados().size(), 1u);  // Var2 only
  // The answer goes to the slot of its variable number: Var2 fills index 1, and index 0 stays 0
  // because the study has no Var1.
  EXPECT_EQ(c.janela.fVar, (std::array<double, 4>{0, 10, 0, 0}));
  EXPECT_EQ(c.Linha("P", 1, 3), kLinha1);
}

TEST(Generico, BotaoDeRecargaDoPainelDePreco) {
  Cenario c;
  c.Guarda("P", kPreco);
  // The item is marked, which would end a menu call as JaMarcado. A reload must go on regardless,
  // and the zero in lidos shows that the menus are not even read.
  c.menus.itens = {{": P", true}};
  // Six different values, so that a write to any level slot would show. On the price pane the
  // definition's 80 and 20 must not reach them.
  c.janela.SVPainel = {1, 2, 3};
  c.janela.SCPainel = {4, 5, 6};
  // Index 2 is the clause V1() returns and index 0 the one C1() returns. Both are filled
  // beforehand to see what survives a study that does not set them.
  c.regras.clausulas[2] = {"Linha 4", "= (Igual)", "Número", 7, true, "7"};
  c.regras.clausulas[0].txtNum = 42;
  // The surrounding blanks are accepted: the variable becomes 12.
  c.dialogos.RespondeEntrada(" 12 ");
  const ResultadoGenerico r = c.Chama("P", -1, 3, -1);
  ASSERT_EQ(r.fim, FimGenerico::Feito) << r.erro;
  EXPECT_EQ(c.menus.lidos, 0);
  ASSERT_EQ(c.dialogos.Mostrados().size(), 1u);
  // Var2's line does not exist: the name of line 1 is shown.
  EXPECT_EQ(c.dialogos.Mostrados()[0].texto, "Digite o número da Variável 2.\r\n\r\nMédia");
  EXPECT_EQ(c.janela.iSVC, "3");
  EXPECT_EQ(c.janela.fVar, (std::array<double, 4>{0, 12, 0, 0}));
  EXPECT_EQ(LeConfig(kAplicacao, "execEstPers-Param", "1-1_3"), "RELOAD");
  EXPECT_EQ(c.janela.SVPainel, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(c.janela.SCPainel, (std::array<int, 3>{4, 5, 6}));
  EXPECT_EQ(c.janela.LZEstudo, "3");
  EXPECT_EQ(LeConfig(kAplicacao, SecaoLinhaZeroEstudo("P"), "3"), "3");
  EXPECT_EQ(c.janela.EscadaPainel, (std::array<bool, 4>{false, false, false, true}));
  // Both spellings of the second buy clause: the "-E" one.
  EXPECT_EQ(c.regras.C12, "And");
  EXPECT_EQ(c.regras.C2().cboLinhas, "Linha 2");
  EXPECT_EQ(c.regras.C2().txtNum, 2);
  EXPECT_EQ(c.regras.C1().cboLinhasSCV, "Linha 2");
  EXPECT_EQ(c.regras.C1().txtNum, 42);  // «..._Linha 2_» has no number to give
  // The sell clause the study lacks keeps what the caller passed.
  EXPECT_EQ(c.regras.V1().cboLinhas, "Linha 4");
  EXPECT_EQ(c.regras.V12, "");
}

// Without "@Graf@" the menu route takes pane 0 and asks nothing. The default answer of alvo is
// also "0", so it is the empty titulos that shows the pane did not come from a dialog.
TEST(Generico, SemGrafNoMenuVaiAoPainelZeroSemDialogo) {
  Cenario c;
  c.Guarda("Z", "@Linha1@:Linha:A:Tipo:Função:Func:Fe_A:Cor:Azul:Estilo:0:Espessura:1@");
  c.janela.iSVC = "2";
  const ResultadoGenerico r = c.Chama("Z", -1, 4, 0);
  ASSERT_EQ(r.fim, FimGenerico::Feito) << r.erro;
  EXPECT_EQ(r.painel, 0);
  EXPECT_TRUE(c.alvo.titulos.empty());
  EXPECT_TRUE(c.dialogos.Mostrados().empty());
  EXPECT_EQ(c.janela.iSVC, "2");  // iSVC is not decided here
  EXPECT_NE(c.Linha("Z", 1, 0), "<ausente>");
}

TEST(Generico, ChamadaDoExecutorNaoPergunta) {
  Cenario c;
  c.Guarda("Meu Estudo", kAuxiliar);
  c.janela.iSVC = "2";
  const ResultadoGenerico r =
      Generico("Meu Estudo", {0, 4, 0, 1}, c.janela, c.regras, /*perguntas=*/nullptr, /*menus=*/nullptr);
  ASSERT_EQ(r.fim, FimGenerico::Feito) << r.erro;
  // With nobody to ask, the pane comes from iSVC, and the variable and levels keep their stored
  // values 14, 20 and 80.
  EXPECT_EQ(r.painel, 2);
  EXPECT_EQ(c.janela.fVar, (std::array<double, 4>{14, 0, 0, 0}));
  EXPECT_EQ(c.janela.SVPainel[2], 20);
  EXPECT_EQ(c.janela.SCPainel[2], 80);
  EXPECT_EQ(c.Linha("Meu Estudo", 1, 2), kLinha1);
  // The names of the variables asked later follow their own lines.
  c.Guarda("Tres", "@Var1@1@@Var2@2@@Var3@3@@Linha1@:Linha:A:Tipo:x@@Linha3@:Linha:C:Tipo:x@");
  for (const char* resposta : {"1", "2", "3"}) c.dialogos.RespondeEntrada(resposta);
  ASSERT_EQ(c.Chama("Tres", -1, 4, 0).fim, FimGenerico::Feito);
  const auto& d = c.dialogos.Mostrados();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].texto.substr(d[0].texto.size() - 1), "A");
  EXPECT_EQ(d[1].texto.substr(d[1].texto.size() - 1), "A");
  EXPECT_EQ(d[2].texto.substr(d[2].texto.size() - 1), "C");
}

TEST(Generico, InterrompidoNaoMudaNada) {
  const struct {
    const char* caso;
    std::string definicao;
    // One entry per question: nullopt cancels it, while an empty text is an answer that also stops
    // the call, without a message. 40000 is refused because it exceeds 32767, the largest signed
    // 16-bit value. Cancelling the third question must also discard the 14 and 20 already given.
    std::vector<std::optional<std::string>> respostas;
    std::string painelAlvo;
    std::string_view aviso;  // the message the user is told, "" none
  } casos[] = {
      {"cancela a variável", kAuxiliar, {std::nullopt}, "1", ""},
      {"resposta vazia", kAuxiliar, {""}, "1", ""},
      {"letras", kAuxiliar, {"abc"}, "1", kApenasInteiros},
      {"fora de 16 bits", kAuxiliar, {"40000"}, "1", kApenasInteiros},
      {"decimal", kAuxiliar, {"2,5"}, "1", kApenasInteiros},
      {"cancela a sobre-compra", kAuxiliar, {"14", "20", std::nullopt}, "1", ""},
      {"painel inválido", kAuxiliar, {}, "x", ""},
      // A stored study that does not read is not opened, and the user is
      // told so before any question.
      {"definição sem @ de fecho", "@Graf@2@@Var1@14", {}, "1", kErroAbrirEstudo},
      {"variável gravada fora de 16 bits", "@Graf@2@@Var1@99999@", {}, "1", kErroAbrirEstudo},
      {"nível gravado não numérico", "@Graf@2@@Var1@14@@SC@oitenta@", {}, "1", kErroAbrirEstudo},
      {"texto que não é definição", "fórmula", {}, "1", kErroAbrirEstudo},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Cenario c;
    c.Guarda("E", caso.definicao);
    for (const auto& r : caso.respostas) c.dialogos.RespondeEntrada(r);
    c.alvo.resposta = caso.painelAlvo;
    c.janela.iSVC = "2";
    // Non-zero values, so that a reset to zeros would be noticed as well as a stored answer.
    c.janela.fVar = {1, 2, 3, 4};
    c.regras.C12 = "Or";
    const ParametrosEstudoJanela antes = c.janela;
    // The reload of pane 1 would store "RELOAD"; the pane dialog only comes
    // for a study without a pane.
    const bool dialogo = caso.painelAlvo == "x";
    // The row with "x" goes through the pane dialog with (-1, 4, 0). The others reload pane 1 with
    // (-1, 1, -1), where iSVC at "2" would betray a change to "1".
    const ResultadoGenerico r = c.Chama("E", -1, dialogo ? 4 : 1, dialogo ? 0 : -1);
    EXPECT_EQ(r.fim, FimGenerico::Interrompido);
    EXPECT_FALSE(r.erro.empty());
    EXPECT_EQ(c.janela.iSVC, antes.iSVC);
    EXPECT_EQ(c.janela.fVar, antes.fVar);
    EXPECT_EQ(c.janela.SCPainel, antes.SCPainel);
    EXPECT_EQ(c.janela.EscadaPainel, antes.EscadaPainel);
    EXPECT_EQ(c.regras.C12, "Or");
    EXPECT_FALSE(c.regras.C1().presente);
    EXPECT_EQ(c.Linha("E", 1, 1), "<ausente>");
    EXPECT_TRUE(ListaConfig(kAplicacao, "execEstPers-Param").empty());
    const auto& mostrados = c.dialogos.Mostrados();
    // Questions and messages share one list, so a warning has to be its last entry: "abc" leaves
    // the question and then the message.
    const bool avisou = !mostrados.empty() && mostrados.back().tipo == TipoDialogo::Mensagem;
    EXPECT_EQ(avisou, !caso.aviso.empty());
    if (avisou) {
      EXPECT_EQ(mostrados.back().texto, caso.aviso);
      EXPECT_EQ(mostrados.back().titulo, caso.aviso == kErroAbrirEstudo ? "Erro" : kTituloValorInvalido);
    }
    // An unreadable study is told before anything is asked.
    if (caso.aviso == kErroAbrirEstudo) {
      EXPECT_EQ(mostrados.size(), 1u);
    }
  }
}

TEST(Generico, EstudoSemDefinicaoNaoMudaNada) {
  Cenario c;
  c.janela.iSVC = "1";
  // An empty name must end like an unknown one, both when reloading pane 2 with questions and when
  // called without them.
  for (const char* nome : {"Inexistente", ""}) {
    EXPECT_EQ(c.Chama(nome, -1, 2, -1).fim, FimGenerico::SemDefinicao);
    EXPECT_EQ(c.Chama(nome, 0, 4, 0).fim, FimGenerico::SemDefinicao);
  }
  EXPECT_EQ(c.janela.iSVC, "1");
  EXPECT_TRUE(c.dialogos.Mostrados().empty());
  EXPECT_TRUE(ListaConfig(kAplicacao, "execEstPers-Param").empty());
}

}  // namespace
}  // namespace qv
