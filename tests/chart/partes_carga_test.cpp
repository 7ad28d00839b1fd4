/*
 * Checks the separate parts of loading a symbol into a chart: the cached series text, the lists of
 * drawn objects, titles, the suggestion table, the choice of database and its connections, and the
 * stored quote header set against the last bar. Each part is called directly with small inputs,
 * and the last test runs CarregaPapel to see when the object lists are kept or read again.
 * Database tests share one pattern: AmbienteCarga writes rows, and the queries read them back
 * through amb.Programa().
 */
#include "chart/carga/abre_consulta.h"
#include "chart/carga/barra_viva_carga.h"
#include "chart/carga/cache_cot.h"
#include "chart/carga/grava_sugestao.h"
#include "chart/carga/objetos_papel.h"
#include "chart/carga/titulo_grafico.h"
#include "chart/rotinas_falsas.h"
#include "carga_teste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::DiaHistorico;
using teste::GeraHistorico;

TEST(CacheCot, TextoIdaEVoltaExataERecusaDeDanificado) {
  SerieBarras s;
  OpcoesBarrasDiarias o;
  o.emDolar = true;
  o.baseDolar = 3;  // factors and prices with no short decimal form
  o.divideDolar = true;
  auto dias = GeraHistorico(17, 50, 20100104, 0.2);
  auto linhas = teste::LinhasDe(dias);
  ASSERT_TRUE(AcrescentaBarrasDiarias(s, linhas, o).ok);
  // Marks on two bars, in different combinations, make the round trip cover the flags as well as
  // the prices.
  s.DefineMarcas(3, true, false);
  s.DefineMarcas(9, true, true);
  const std::string texto = TextoCacheCot(s, 1.0 / 3);
  // The text opens with the newest date, then the oldest, each 8 characters followed by an
  // underscore: 18 in all.
  EXPECT_EQ(texto.substr(0, 18), teste::DataCurta(dias.back().dia) + "_" + teste::DataCurta(dias.front().dia) + "_");
  EXPECT_EQ(texto.substr(texto.size() - 2), "_@");
  const auto r = LeTextoCacheCot(texto);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->serie == s);
  // Compared exactly on purpose: 1/3 has no finite decimal form, so a text written with too few
  // digits would come back as a different number.
  EXPECT_EQ(r->menorMinimo, 1.0 / 3);

  // Four kinds of damage: the end mark cut off, half the text gone but the end mark put back,
  // fields that are no dates, and two characters overwritten just after the dates. The second and
  // fourth keep a good ending, so the mark alone cannot be what validates the text.
  for (const std::string& ruim :
       {texto.substr(0, texto.size() - 2), texto.substr(0, texto.size() / 2) + "_@", std::string("x_y_1_0_@"),
        texto.substr(0, 19) + "51" + texto.substr(21)})
    EXPECT_FALSE(LeTextoCacheCot(ruim).has_value()) << ruim.substr(0, 40);
}

TEST(CacheCot, ChavesPelaRegraDos753) {
  // The 753 part appears only for the daily period, with the flag off and a symbol without "$";
  // changing any one of these gives the plain key.
  EXPECT_EQ(ChaveCache("PETR4", ChaveCache753(Periodo::Diario, false, "PETR4"), "COT2"), "PETR4-753-COT2");
  EXPECT_EQ(ChaveCache("PETR4", ChaveCache753(Periodo::Diario, true, "PETR4"), "CORR2"), "PETR4-CORR2");
  EXPECT_EQ(ChaveCache("PETR4", ChaveCache753(Periodo::Semanal, false, "PETR4"), "COT2"), "PETR4-COT2");
  EXPECT_EQ(ChaveCache("PETR4$", ChaveCache753(Periodo::Diario, false, "PETR4$"), "COT2"), "PETR4$-COT2");
}

TEST(ObjetosPapel, ListasNormalizadasEContagem) {
  const std::string q(kSeparadorObjetos);
  // Entry 0 is "_", added when the text lacks it and not repeated when it is doubled. Runs of
  // separators count as one, but a separator at the end leaves a final empty entry.
  EXPECT_EQ(NormalizaListaObjetos(""), (std::vector<std::string>{"_", ""}));
  EXPECT_EQ(NormalizaListaObjetos("a" + q + "b"), (std::vector<std::string>{"_", "a", "b"}));
  EXPECT_EQ(NormalizaListaObjetos("_" + q + "a" + q + q + "b"), (std::vector<std::string>{"_", "a", "b"}));
  EXPECT_EQ(NormalizaListaObjetos("_" + q + "_" + q + "a"), (std::vector<std::string>{"_", "a"}));
  EXPECT_EQ(NormalizaListaObjetos("a" + q + q + q + "b" + q), (std::vector<std::string>{"_", "a", "b", ""}));

  teste::PastaTemporaria pasta;
  GravaConfig("Quorvex", "Objetos-Ult", "PETR4-", "_" + q + "r1" + q + "f1" + q + "t1" + q);
  GravaConfig("Quorvex", "Objetos-Retas", "PETR4-", "_" + q + "r1|2@3_4#5*" + q);
  const ListasObjetos l = LeObjetosPapel("PETR4");
  EXPECT_EQ(l.retas, (std::vector<std::string>{"_", "r1|2@3_4#5*", ""}));
  // The count leaves out the leading "_" and the empty last entry: five entries give 3, and a
  // symbol with nothing stored gives 0.
  EXPECT_EQ(l.ultN, 3);
  EXPECT_EQ(LeObjetosPapel("VALE3").ultN, 0);
}

TEST(TituloGrafico, DescricaoTituloEBarraDeTarefas) {
  EXPECT_EQ(DescricaoTitulo("PETROBRAS PN", "PETR4", true), "PETROBRAS PN (\xC2\xA2)");
  EXPECT_EQ(DescricaoTitulo("PETR4$", "PETR4$", false), "PETR4$ (Dolarizado)");
  // The slash, the colon and both angle brackets each become one space, so the length does not
  // change and "A: <X" ends up with three spaces in a row.
  EXPECT_EQ(DescricaoTitulo("BANCO S/A: <X>", "BBAS3", false), "BANCO S A   X ");
  const std::string t = TituloGrafico("vale3", CodigoPeriodo(Periodo::Semanal, "5"), "VALE ON", "http://site");
  // Only the intraday code uses the interval, so the "5" passed with the weekly period does not
  // show in the title.
  EXPECT_EQ(t, "VALE3 (S) - VALE ON - Quorvex - http://site");
  EXPECT_EQ(LegendaBarraTarefas(t, 3), "VALE3 (S) - VALE ON - 3");
  EXPECT_EQ(CodigoPeriodo(Periodo::Intraday, "15"), "15");
}

TEST(GravaSugestao, DescricaoDoTitulo) {
  // The cent sign in the title is required and is then taken off the description; without it there
  // is no result. A thirteen-letter symbol is refused even with the sign.
  EXPECT_EQ(DescricaoSugestao("PETR4 (D) - PETROBRAS PN (\xC2\xA2) - Quorvex - x"), "PETROBRAS PN");
  EXPECT_FALSE(DescricaoSugestao("PETR4 (D) - PETROBRAS PN - Quorvex - x"));
  EXPECT_FALSE(DescricaoSugestao("ABCDEFGHIJKLM (D) - NOME (\xC2\xA2) - Quorvex"));
}

// A clock whose every reading is three seconds after the one before.
class RelogioLento : public Relogio {
 public:
  // Reading this clock changes it, hence the mutable counter: the first reading is 10:00:00, the
  // second 10:00:03. Minutes come from s / 60, so the time stays valid for 1200 readings.
  DataHora Agora() const override {
    const int s = segundos_;
    segundos_ += 3;
    return DataHora{2024, 3, 15, 10, s / 60, s % 60, 0};
  }
  uint64_t Tique() const override { return 0; }

 private:
  mutable int segundos_ = 0;
};

TEST(GravaSugestao, InsereAtualizaEEsvaziaQuandoLenta) {
  AmbienteCarga amb;
  EstadoJanelaGrafico e;
  e.tagTicker = "PETR4";
  e.valores.titulo = "PETR4 (D) - PETROBRAS PN (\xC2\xA2) - Quorvex - x";
  auto linhas = [&amb] {
    // The support connection is opened and closed around each read, and the rows are used only
    // after it has closed.
    ConSup(amb.Programa());
    Resultado r = ConexaoSup().Consulta("SELECT Papel, Tempo, Graf, Acessos FROM tblSugest ORDER BY Tempo");
    FechaSup();
    return r;
  };
  GravaSugestao(amb.Programa(), e);
  GravaSugestao(amb.Programa(), e);
  e.valores.periodo = Periodo::Intraday;
  e.valores.intervalo = "5";
  e.valores.titulo = "PETR4 (5) - PETROBRAS PN (\xC2\xA2) - Quorvex - x";
  GravaSugestao(amb.Programa(), e);
  Resultado r = linhas();
  // Three calls leave two rows: the repeated daily one raised Acessos to 2 instead of adding a
  // row, and the new interval got its own. "5" sorts before "D".
  ASSERT_EQ(r.Tamanho(), 2u);
  EXPECT_EQ(r[0].Texto("Tempo"), "5");
  EXPECT_EQ(r[1].Texto("Tempo"), "D");
  EXPECT_EQ(r[1]["Acessos"].Inteiro(), 2);

  e.valores.titulo = "VALE3 (5) - VALE ON (\xC2\xA2) - Quorvex - x";  // the title shows another symbol
  GravaSugestao(amb.Programa(), e);
  EXPECT_EQ(linhas().Tamanho(), 2u);

  e.valores.titulo = "PETR4 (5) - PETROBRAS PN (\xC2\xA2) - Quorvex - x";
  RelogioLento lento;
  {
    teste::BancoNoRelogio programaLento(lento);
    GravaSugestao(programaLento, e);  // found, slow: the table is emptied and the update finds nothing
  }
  // The daily row is gone as well, so a slow run empties the whole table and not just the row it
  // looked for.
  EXPECT_EQ(linhas().Tamanho(), 0u);
}

TEST(AbreConsulta, BancoPorModoESimbolo) {
  AmbienteCarga amb;
  // In mode 1 the symbol picks the file: IBOV in any case, or no symbol, means the main database,
  // and others have their own. Mode 2 means the support database. A symbol with "$" has no file,
  // shown by an empty path.
  EXPECT_EQ(ArquivoConsulta(1, "PETR4"), CaminhoBanco(PapelBanco::BancoPapel, "PETR4"));
  EXPECT_EQ(ArquivoConsulta(1, "ibov"), CaminhoBanco(PapelBanco::BancoPrincipal));
  EXPECT_EQ(ArquivoConsulta(1, ""), CaminhoBanco(PapelBanco::BancoPrincipal));
  EXPECT_EQ(ArquivoConsulta(2, "PETR4"), CaminhoBanco(PapelBanco::BancoSuporte));
  EXPECT_EQ(ArquivoConsulta(1, "PETR4$"), "");

  ASSERT_FALSE(std::filesystem::exists(CaminhoBanco(PapelBanco::BancoPapel, "VALE3")));
  const Resultado r = AbreConsulta(amb.Programa(), "SELECT COUNT(*) AS n FROM tblCot WHERE Papel = ?", 1, "VALE3", {"VALE3"});
  EXPECT_TRUE(r.ok);  // made from the template first
  EXPECT_TRUE(std::filesystem::exists(CaminhoBanco(PapelBanco::BancoPapel, "VALE3")));
  EXPECT_FALSE(AbreConsulta(amb.Programa(), "SELECT 1", 1, "../x").ok);
  // A value holding SQL stays a value.
  EXPECT_TRUE(AbreConsulta(amb.Programa(), "SELECT Papel FROM tblCot WHERE Papel = ?", 1, "VALE3", {"x' OR '1'='1"}).Vazio());

  amb.GravaDias("PETR4", {DiaHistorico{20240102, 100, 110, 90, 105, 1, 1, 1},
                          DiaHistorico{20240103, 100, 110, 90, 106, 1, 1, 1}});
  EXPECT_EQ(ConsultaJanela753(amb.Programa(), "PETR4"), "20240102");
  EXPECT_FALSE(ConsultaJanela753(amb.Programa(), "VALE3"));
  // Prices are stored in hundredths, so the close of 106 reads as 1.06.
  EXPECT_EQ(ConsultaFechamentoDiario(amb.Programa(), "PETR4", 20240103), 1.06);
  EXPECT_EQ(ConsultaPrincipal(amb.Programa(), "PETR4", "PETR4", false, "20240103").linhas.size(), 1u);
}

// Queries of one file share a kept connection: it still sees other
// connections' writes, and a file moved aside and obtained again is read anew.
TEST(AbreConsulta, ConexaoGuardadaVeOArquivoComoEsta) {
  AmbienteCarga amb;
  amb.GravaPapel("PETR4", "UM");
  EXPECT_EQ(ConsultaDescricao(amb.Programa(), "PETR4"), "UM");
  amb.GravaPapel("PETR4", "DOIS");
  EXPECT_EQ(ConsultaDescricao(amb.Programa(), "PETR4"), "DOIS");
  // A connection still holding the moved file would go on answering "DOIS"; finding no description
  // shows that the query opened the new file.
  ASSERT_TRUE(MoveBancoDeLado(teste::RelogioDaMaquina(), CaminhoBanco(PapelBanco::BancoPapel, "PETR4")));
  EXPECT_FALSE(ConsultaDescricao(amb.Programa(), "PETR4"));  // made again from the template
  amb.GravaPapel("PETR4", "TRES");
  EXPECT_EQ(ConsultaDescricao(amb.Programa(), "PETR4"), "TRES");
}

// A connection opened ahead makes no file, and the query that takes it reads
// the file as it is then.
TEST(AbreConsulta, ConexaoAntecipadaLeOArquivoComoEsta) {
  AmbienteCarga amb;
  AbreConexaoAntecipada(1, "VALE3");
  EXPECT_FALSE(std::filesystem::exists(CaminhoBanco(PapelBanco::BancoPapel, "VALE3")));
  amb.GravaPapel("PETR4", "UM");
  AbreConexaoAntecipada(1, "PETR4");
  // The second call finds a connection already opened for the same file and must change nothing
  // for the query that follows.
  AbreConexaoAntecipada(1, "PETR4");
  amb.GravaPapel("PETR4", "DOIS");
  EXPECT_EQ(ConsultaDescricao(amb.Programa(), "PETR4"), "DOIS");
  // This connection is still waiting, unused, when the file is moved, so the query must drop it
  // instead of reading the old rows through it.
  AbreConexaoAntecipada(1, "PETR4");
  ASSERT_TRUE(MoveBancoDeLado(teste::RelogioDaMaquina(), CaminhoBanco(PapelBanco::BancoPapel, "PETR4")));
  EXPECT_FALSE(ConsultaDescricao(amb.Programa(), "PETR4"));  // made again from the template
}

TEST(BarraVivaCarga, DiaDaCabecaContraAUltimaBarra) {
  // The dates are subtracted as yyyymmdd numbers, not as calendar days. A difference of 1 or 27
  // adds a bar; 0 does not, and neither does 70, which one real day across a month's end produces.
  // A header that is read but adds nothing blanks the caption and greys it, while a malformed one
  // leaves the old caption in place.
  struct Caso {
    int32_t ultimo;
    const char* cabeca;
    bool acrescenta;
    const char* legenda;
  } casos[] = {
      {20240314, "15/03/24 17:05|1|2|3|1|5|6|7|", true, "\xC3\x9Alt Cot: 15/03/24 17:05"},
      {20240315, "15/03/24 17:05|1|2|3|1|5|6|7|", false, " "},
      {20240131, "01/02/24 10:00|1|2|3|1|5|6|7|", false, " "},  // 20240201 - 20240131 = 70
      {20240102, "29/01/24 10:00|1|2|3|1|5|6|7|", true, "\xC3\x9Alt Cot: 29/01/24 10:00"},
      {20240314, "15/03/24 17:05|1|x|3|1|5|6|7|", false, "Últ Cot: antiga"},  // refused: nothing changes
      {20240314, "15/03/24|1|2|3|1|5|6|7|", false, "Últ Cot: antiga"},
      {20240314, "15/03/24 17:05|1|2|3|1|5|6|", false, "Últ Cot: antiga"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cabeca);
    EstadoJanelaGrafico e;
    ASSERT_TRUE(e.serie.Acrescenta({.data = {c.ultimo, 0, FormaData::Dia}, .fech = 1}));
    e.legendaQM = "Últ Cot: antiga";
    EXPECT_EQ(AplicaCabecaGuardada(e, c.cabeca), c.acrescenta);
    EXPECT_EQ(e.serie.n(), c.acrescenta ? 2 : 1);
    EXPECT_EQ(e.legendaQM, c.legenda);
    if (!c.acrescenta && std::string(c.legenda) == " ") {
      EXPECT_EQ(e.corQM, CorCotacao::CinzaClaro);
    }
  }
}

TEST(CarregaPapel, NovoPapelApagaELeOsObjetos) {
  AmbienteCarga amb;
  for (const char* p : {"PETR4", "VALE3"}) amb.GravaDias(p, GeraHistorico(6, 20));
  const std::string q(kSeparadorObjetos);
  GravaConfig("Quorvex", "Objetos-Texto", "VALE3-", "_" + q + "oi");
  int apagados = 0;
  teste::CargaFalsa g;
  g.f.apagaObjetos = [&] { ++apagados; };
  auto e = AmbienteCarga::Janela("PETR4");
  ASSERT_EQ(CarregaPapel(e, g), FimCarga::Carregada);
  // An entry that is not in the configuration tells a kept list from one read again: the reload of
  // the same symbol must leave it there.
  e.objetos.texto = {"_", "meu"};
  ASSERT_EQ(CarregaPapel(e, g), FimCarga::Carregada);  // same symbol: lists kept
  EXPECT_EQ(e.objetos.texto, (std::vector<std::string>{"_", "meu"}));
  e.valores.ticker = "vale3";
  e.valores.periodo = Periodo::Semanal;
  ASSERT_EQ(CarregaPapel(e, g), FimCarga::Carregada);
  // The first load and the change of symbol each erase the objects once; the reload in between
  // does not. The lower-case "vale3" still finds the lists stored under "VALE3-".
  EXPECT_EQ(apagados, 2);
  EXPECT_EQ(e.objetos.texto, (std::vector<std::string>{"_", "oi"}));
}

}  // namespace
}  // namespace qv
