/*
 * Drives the chart window's header handlers with a plain window state and fake hooks, then checks
 * three things: the state left behind, the preference written to the config store, and how often
 * each hook ran. The click tests share one state across many calls, so a guard set for one click
 * is still set for the next ones and the counters keep adding up. The panel layout and study
 * search tests are table driven, and the layout table builds a new state for each row.
 */
#include "chart/visao/controles_cabecalho.h"
#include "chart/visao/controles_paineis.h"
#include "chart/rotinas_falsas.h"

#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::PastaTemporaria;

std::string Pref(const char* chave) { return LeConfig("Quorvex", "Pref", chave); }

// Counters for the hooks a click can reach. They add up over a whole test, so each expected number
// includes the clicks made before it.
struct Contagem {
  int repinta = 0, foco = 0, organiza = 0, esconde = 0, leitura = 0, grade = 0;
  // The hooks are returned by value but capture this, so the Contagem must outlive them and stay
  // at the same address. Copying it would leave the hooks counting in the first object.
  teste::ControlesFalsos Ganchos() {
    teste::ControlesFalsos g;
    g.cargaFalsa.f.maxMin = [this] { ++repinta; };
    g.f.focoP = [this] { ++foco; };
    g.f.organizaPaineis = [this] { ++organiza; };
    g.f.escondeCursor = [this] { ++esconde; };
    g.f.leituraBarra = [this] { ++leitura; };
    g.f.removeGrade = [this] { ++grade; };
    return g;
  }
};

TEST(ControlesCabecalho, CadaCliqueGravaSuaChave) {
  PastaTemporaria pasta;
  Contagem c;
  const teste::ControlesFalsos g = c.Ganchos();
  EstadoJanelaGrafico e;

  // Type 1 keeps the candlestick item ticked and type 2 unticks it. Both clicks repaint, which
  // gives the count of 2 below.
  e.mnuCandlestick = true;
  ClicaTipoGrafico(e, 1, g);
  EXPECT_TRUE(e.mnuCandlestick) << "candles keep the candlestick item";
  ClicaTipoGrafico(e, 2, g);
  EXPECT_FALSE(e.mnuCandlestick);
  EXPECT_EQ(Pref("Tipo"), "2");
  EXPECT_EQ(c.repinta, 2);

  // The flag picks the key: true writes cboAlta, false writes cboBaixa. Each of the two clicks
  // repaints, taking the count from 2 to 4.
  ClicaCor(e, true, "Azul", g);
  ClicaCor(e, false, "Laranja-escuro", g);
  EXPECT_EQ(Pref("cboAlta"), "Azul");
  EXPECT_EQ(Pref("cboBaixa"), "Laranja-escuro");
  EXPECT_FALSE(e.visao.Load) << "the guard of the write is lifted";
  e.visao.Load = true;  // the window restoring its layout
  // With Load set, the colour click neither stores nor repaints: cboAlta keeps Azul and the count
  // stays at 4.
  ClicaCor(e, true, "Preto", g);
  EXPECT_EQ(Pref("cboAlta"), "Azul");
  EXPECT_EQ(c.repinta, 4);

  // Load is still true here, yet the volume choice is stored, so that guard does not cover this
  // handler. The one it respects is pt, set next.
  ClicaVolume(e, 2, g);
  EXPECT_EQ(Pref("Vol"), "2");
  e.pt = true;
  ClicaVolume(e, 3, g);
  EXPECT_EQ(Pref("Vol"), "2") << "a choice made from code is not stored";
  EXPECT_EQ(e.visao.indiceVolume, 3);
  // Both volume clicks rearrange the panels, including the one whose choice was not stored.
  EXPECT_EQ(c.organiza, 2);

  // The cursor is stored as "1" or "0". Switching it on must not call the hide hook; switching it
  // off calls it once. The bar reading runs once over the two clicks.
  ClicaCursor(e, true, g);
  EXPECT_EQ(Pref("Cursor"), "1");
  EXPECT_EQ(c.esconde, 0);
  ClicaCursor(e, false, g);
  EXPECT_EQ(Pref("Cursor"), "0");
  EXPECT_EQ(c.esconde, 1);
  EXPECT_EQ(c.leitura, 1);

  // The first click falls under the Load guard left on since the colour step and does nothing.
  // After the guard is lifted, the second one removes the grid, hence a count of 1.
  ClicaGrade(e, g);
  e.visao.Load = false;
  ClicaGrade(e, g);
  EXPECT_EQ(c.grade, 1);

  // The log box stores "ON" when ticked and an empty text when unticked, unlike the cursor's "1"
  // and "0".
  ClicaLog(e, true, g);
  EXPECT_EQ(Pref("chkLog"), "ON");
  ClicaLog(e, false, g);
  EXPECT_EQ(Pref("chkLog"), "");
  e.visao.IgnoraEventos = true;
  // The count is taken just before the guarded click, so the check does not depend on how many
  // repaints the earlier steps made.
  const int antes = c.repinta;
  ClicaLog(e, true, g);
  EXPECT_EQ(Pref("chkLog"), "");
  EXPECT_EQ(c.repinta, antes);
  EXPECT_TRUE(e.visao.IgnoraEventos) << "the log box leaves the guard to the period box";
}

// The title joins symbol, period mark, description, program name and address. A daily chart shows
// (D), while an intraday one shows its interval in minutes, here (6).
TEST(ControlesCabecalho, Titulo) {
  EstadoJanelaGrafico e;
  e.tagTicker = "PETR4";
  e.descricao = "PETROBRAS PN";
  EXPECT_EQ(TituloCabecalho(e, "http://x"), "PETR4 (D) - PETROBRAS PN - Quorvex - http://x");
  e.valores.periodo = Periodo::Intraday;
  e.valores.intervalo = "6";
  EXPECT_NE(TituloCabecalho(e, "").find("(6)"), std::string::npos);
}

// Each row starts from layout index 2 and gives the layout shown, whether the order book is open,
// the connection state and the answer to the question. The second half lists the texts, index and
// book flag expected afterwards, and how often each hook must run.
TEST(LayoutDePaineis, LivroELayouts) {
  struct Caso {
    const char* nome;
    const char* dicaAntes;
    bool livroAntes, online, respostaSim;
    const char* texto;
    // expected
    const char* mostrado;
    const char* dica;
    int graf2;
    bool livro;
    int avisos, perguntas, organiza, graf2Click;
  };
  // The book entry toggles the book and leaves the layout text and index alone. A side-by-side
  // layout excludes the book: asking for the book there gives a warning, and asking for that
  // layout with the book open gives a question. A "no" keeps index 2 and the book; a "yes" moves
  // to index 8 and closes it.
  const Caso casos[] = {
      {"liga o livro", "Médio", false, true, false, "Livro de Ofertas", "Médio", "Médio", 2, true, 0, 0, 1, 0},
      {"desliga o livro", "Médio", true, true, false, "Livro de Ofertas", "Médio", "Médio", 2, false, 0, 0, 1, 0},
      {"off-line sem livro", "Médio", false, false, false, "Livro de Ofertas", "Médio", "Médio", 2, false, 0, 0, 1, 0},
      {"lado a lado recusa o livro", "2 Graf Vertical", false, true, false, "Livro de Ofertas", "2 Graf Vertical",
       "2 Graf Vertical", 2, false, 1, 0, 0, 0},
      {"layout novo", "Médio", false, true, false, "3 Graf Horizontal", "3 Graf Horizontal", "3 Graf Horizontal", 6,
       false, 0, 0, 1, 1},
      {"lado a lado com livro: não", "Médio", true, true, false, "2 Graf Vertical", "Médio", "Médio", 2, true, 0, 1,
       0, 0},
      {"lado a lado com livro: sim", "Médio", true, true, true, "2 Graf Vertical", "2 Graf Vertical",
       "2 Graf Vertical", 8, false, 0, 1, 1, 1},
      {"separador", "Médio", false, true, false, "---", "Médio", "Médio", 2, false, 0, 0, 0, 0},
  };
  for (const auto& c : casos) {
    EstadoJanelaGrafico e;
    e.cboGraf2 = 2;
    e.graf2zDica = c.dicaAntes;
    e.MostraBook = c.livroAntes;
    int avisos = 0, perguntas = 0, organiza = 0, cliques = 0;
    std::string textoAviso;
    teste::ControlesFalsos g;
    g.f.avisa = [&](const std::string& titulo, const std::string& texto) {
      ++avisos;
      textoAviso = titulo + ": " + texto;
    };
    g.f.pergunta = [&](const std::string& titulo, const std::string&) {
      ++perguntas;
      EXPECT_EQ(titulo, "Pergunta");
      return c.respostaSim;
    };
    g.f.organizaPaineis = [&] { ++organiza; };
    // The handler must have tag "Z" in place while the auxiliary chart's click runs, and must have
    // cleared it by the time it returns, as checked after the call.
    g.f.cboGraf2_Click = [&] {
      ++cliques;
      EXPECT_EQ(e.graf2zTag, "Z");
    };
    ClicaGraf2z(e, c.texto, c.online, g);
    EXPECT_EQ(e.graf2zTexto, c.mostrado) << c.nome;
    EXPECT_EQ(e.graf2zDica, c.dica) << c.nome;
    EXPECT_EQ(e.cboGraf2, c.graf2) << c.nome;
    EXPECT_EQ(e.MostraBook, c.livro) << c.nome;
    EXPECT_EQ(avisos, c.avisos) << c.nome;
    EXPECT_EQ(perguntas, c.perguntas) << c.nome;
    EXPECT_EQ(organiza, c.organiza) << c.nome;
    EXPECT_EQ(cliques, c.graf2Click) << c.nome;
    EXPECT_EQ(e.graf2zTag, "") << c.nome;
    if (c.avisos) {
      EXPECT_EQ(textoAviso,
                "Advertência: Esta visualização não permite o Livro de Ofertas.\r\n"
                "Mude para visualização Horizontal para continuar.");
    }
  }

  // Tag "I": the layout is taken as shown, the auxiliary chart left alone.
  EstadoJanelaGrafico e;
  // The index stays at its initial 0 and the click hook stays silent, although the hint follows
  // the new text.
  e.graf2zTag = "I";
  int cliques = 0;
  teste::ControlesFalsos g;
  g.f.cboGraf2_Click = [&] { ++cliques; };
  ClicaGraf2z(e, "Grande", true, g);
  EXPECT_EQ(e.graf2zDica, "Grande");
  EXPECT_EQ(e.graf2zTag, "");
  EXPECT_EQ(e.cboGraf2, 0);
  EXPECT_EQ(cliques, 0);
}

// The stored list position is used as the layout when it names a real entry. The separator at 4, a
// position past the last one, 10, and -1 for no selection all give 0.
TEST(LayoutDePaineis, LayoutComQueAJanelaComeca) {
  struct Caso {
    const char* nome;
    int guardado;
    int layout;
  } casos[] = {
      {"escolha do usuário", 5, 5},
      {"livro de ofertas", 10, 10},
      {"separador não é layout", 4, 0},
      {"posição além da lista", 11, 0},
      {"caixa sem posição", -1, 0},
      // The first start's "Médio" shows the pane of the ready-made signal
      // study.
      {"primeiro início", 2, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(LayoutInicial(c.guardado), c.layout);
  }
}

TEST(BuscaEstudos, LinhasDaPesquisa) {
  // Index records end with the two bytes C2 A3, and their fields are name, menu path and id, split
  // by a bar. The literals are broken after each record because a hex escape takes in any hex
  // digit that follows, so the B of "Bandas" would become part of the escape.
  const std::string indice =
      "Média Móvel|menu Estudos > Médias|101\xC2\xA3"
      "Bandas de Bollinger|menu Estudos > Bandas|102\xC2\xA3"
      "Didi Index|menu Estudos > Agulhadas|103\xC2\xA3"
      "IFR|Estratégias > Osciladores|104\xC2\xA3";
  struct Caso {
    const char* busca;
    std::vector<std::string> textos;
    std::vector<long> ids;
    bool vermelha;
  };
  // Matching ignores case and accents, so "MEDI" finds "Média". The blanks around " me " do not
  // count, leaving two letters, one short of the minimum. A menu path can match too, as "oscil"
  // does. Messages come back as a single red row with id 0.
  const Caso casos[] = {
      {" me ", {"Digite ao menos 3 letras do estudo acima"}, {0}, true},
      {"MEDI", {"Média Móvel ... menu Estudos > Médias"}, {101}, false},
      {"band", {"Bandas de Bollinger ... menu Estudos > Bandas"}, {102}, false},
      {"estudos", {"Nenhum estudo encontrado"}, {0}, true},  // "menu Estudos" is not searched
      {"oscil", {"IFR ... Estratégias > Osciladores"}, {104}, false},
      {"xyz", {"Nenhum estudo encontrado"}, {0}, true},
  };
  for (const auto& c : casos) {
    const auto linhas = BuscaEstudos(c.busca, indice);
    std::vector<std::string> textos;
    std::vector<long> ids;
    for (const auto& l : linhas) {
      textos.push_back(l.texto);
      ids.push_back(l.id);
      EXPECT_EQ(l.vermelha, c.vermelha) << c.busca;
    }
    EXPECT_EQ(textos, c.textos) << c.busca;
    EXPECT_EQ(ids, c.ids) << c.busca;
  }
}

}  // namespace
}  // namespace qv
