/*
 * Checks the demo data from the generating functions up to the finished tool. The first tests call
 * the generators for session days, daily bars and minutes directly; others write a database or
 * settings in a throw-away folder and read them back through the program's own access code. Since
 * generation is repeatable, a test can generate the same bars again and use them as the expected
 * values. The index bars must be generated before the future's, which are derived from them.
 */
#include "support/caminhos_teste.h"
#include "demo/gerador_demo.h"

#include "common/embaralha.h"
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace qv::demo {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;

// The first range goes over a weekend and the New Year holiday: 30 and 31 December 2023 and 1
// January 2024 are left out.
TEST(GeradorDemo, DiasDePregao) {
  EXPECT_EQ(DiasDePregao("20231229", "20240110"),
            (std::vector<std::string>{"20231229", "20240102", "20240103", "20240104", "20240105", "20240108",
                                      "20240109", "20240110"}));
  // The start need not be a session: 20 April 2024 is a Saturday, so the list opens on Monday the
  // 22nd.
  EXPECT_EQ(DiasDePregao("20240420", "20240423"), (std::vector<std::string>{"20240422", "20240423"}));
  // The first three are no dates (31 February, seven digits, nothing). The last is a real one, but
  // no session lies between kInicioDemo and it.
  for (const char* fim : {"20240231", "2024011", "", "20210103"})
    EXPECT_TRUE(DiasDePregao(kInicioDemo, fim).empty()) << fim;
}

// Today is the live day: the history ends at the session before it, so
// that the live quotes of today open the day's bar.
TEST(GeradorDemo, HistoricoTerminaNoPregaoAnteriorAHoje) {
  struct Caso {
    DataHora agora;
    const char* fim;
  } casos[] = {
      {{2024, 6, 27, 11, 30, 0, 0}, "20240626"},  // a Thursday in the session
      {{2024, 6, 27, 20, 0, 0, 0}, "20240626"},   // the same day after the close
      {{2024, 7, 1, 9, 0, 0, 0}, "20240628"},     // a Monday: the Friday before
      {{2024, 6, 29, 12, 0, 0, 0}, "20240628"},   // a Saturday: the Friday
      {{2024, 12, 26, 10, 0, 0, 0}, "20241224"},  // the day after Christmas
  };
  // A fixed clock makes the answer independent of the day on which the test runs.
  for (const Caso& c : casos) {
    const RelogioFixo relogio(c.agora);
    EXPECT_EQ(UltimoPregao(relogio), c.fim) << DiaAMD(c.agora);
  }
}

// Generates each symbol over the full range and over its first 100 days. The shared days must
// agree, so a demo with a later end extends the same history instead of changing it.
TEST(GeradorDemo, BarrasCoerentesEIguaisEmQualquerExecucao) {
  const std::vector<std::string> dias = DiasDePregao(kInicioDemo, "20231229");
  ASSERT_GT(dias.size(), 700u);
  const std::vector<std::string> menos(dias.begin(), dias.begin() + 100);
  // Filled when the loop reaches IBOV and read for WINFUT, so this relies on IBOV coming earlier
  // in PapeisDemo(). With an empty index the size check below would fail.
  std::vector<BarraDemo> indice;
  for (const PapelDemo& p : PapeisDemo()) {
    SCOPED_TRACE(p.papel);
    const bool futuro = p.papel == "WINFUT";
    auto barras = futuro ? GeraBarrasFuturo(indice, p.semente) : GeraBarras(p, dias);
    // The short future comes from the first 100 index bars, to match the short day list of the
    // other symbols.
    auto curtas = futuro ? GeraBarrasFuturo(std::vector<BarraDemo>(indice.begin(), indice.begin() + 100), p.semente)
                         : GeraBarras(p, menos);
    if (p.papel == "IBOV") indice = barras;
    ASSERT_EQ(barras.size(), dias.size());
    for (size_t i = 0; i < curtas.size(); ++i) {
      EXPECT_EQ(curtas[i].fech, barras[i].fech);
      EXPECT_EQ(curtas[i].vol, barras[i].vol);
    }
    double maiorSalto = 0;
    for (size_t i = 0; i < barras.size(); ++i) {
      const BarraDemo& b = barras[i];
      ASSERT_EQ(b.data, dias[i]);
      ASSERT_GT(b.min, 0);
      ASSERT_LE(b.min, std::min(b.abert, b.fech));
      ASSERT_GE(b.max, std::max(b.abert, b.fech));
      ASSERT_GT(b.vol, 0);
      ASSERT_GT(b.neg, 0);
      ASSERT_GT(b.reais, 0);
      ASSERT_EQ(b.vol % p.lote, 0);
      if (futuro) {
        ASSERT_EQ(b.fech % 500, 0);
      }
      // The logarithm treats rises and falls alike: a limit of 0.15 allows a close about 16% above
      // the previous one or about 14% below it.
      if (i > 0) maiorSalto = std::max(maiorSalto, std::fabs(std::log(double(b.fech) / double(barras[i - 1].fech))));
    }
    EXPECT_LT(maiorSalto, 0.15);
    // A few years of a random walk stay within a plausible band.
    const double variacao = double(barras.back().fech) / double(barras.front().fech);
    EXPECT_GT(variacao, 0.25);
    EXPECT_LT(variacao, 4.0);
  }
}

// Writes one database and checks it table by table: quotes, symbols, dollar rates, install records
// and the price event. The order matters at the end, where the file is closed and a second
// creation over it must be refused.
TEST(GeradorDemo, BancoComoOAgenteDeixaria) {
  PastaTemporaria pasta;
  // The subfolder does not exist yet, so creating the database has to create it too.
  const std::string arquivo = pasta.Arquivo("programa/borvel2.mdb");
  const std::string fim = "20231229";
  const ResultadoDemo r = CriaBancoDemo(arquivo, fim);
  ASSERT_TRUE(r.ok) << r.erro;
  const std::vector<std::string> dias = DiasDePregao(kInicioDemo, fim);
  // One row for each symbol on each session; the probe row is not part of this count.
  EXPECT_EQ(r.linhasCot, int(dias.size() * PapeisDemo().size()));
  for (const auto& e : fs::directory_iterator(pasta.Arquivo("programa")))
    EXPECT_EQ(e.path().filename(), "borvel2.mdb");  // no journal or temporary left
  ASSERT_TRUE(EhBancoValido(arquivo));

  BancoDados banco;
  ASSERT_TRUE(banco.Abre(arquivo));
  // The demo's bars, and the one row of the history's probe beside them.
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(*) FROM tblCot WHERE Papel <> 'TSPP4'").Inteiro(), r.linhasCot);
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(DISTINCT Papel) FROM tblCot WHERE Papel <> 'TSPP4'").Inteiro(), 7);
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(*) FROM tblCot WHERE Papel = 'TSPP4' AND Data = '20050103'").Inteiro(), 1);
  // With the line above, this proves that the dated row is the probe's only one.
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(*) FROM tblCot WHERE Papel = 'TSPP4'").Inteiro(), 1);
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(*) FROM tblDatas WHERE Data LIKE 'tsih%.zip'").Inteiro(), 1)
      << "the history's install marker";

  // Value columns scrambled; the IBOV bars read back as generated.
  const auto ibov = GeraBarras(PapeisDemo()[0], dias);
  Resultado linha = banco.Consulta("SELECT * FROM tblCot WHERE Papel = 'IBOV' AND Data = ?", {dias.back()});
  ASSERT_EQ(linha.Tamanho(), 1u);
  // The stored text must differ from the plain number, or an unscrambled column would go unnoticed
  // should the decoding leave plain text as it is.
  EXPECT_NE(linha[0].Texto("Fech"), std::to_string(ibov.back().fech));
  EXPECT_EQ(Desembaralha(linha[0].Texto("Fech")), std::to_string(ibov.back().fech));
  EXPECT_EQ(Desembaralha(linha[0].Texto("Abert")), std::to_string(ibov.back().abert));
  EXPECT_EQ(Desembaralha(linha[0].Texto("Vol")), std::to_string(ibov.back().vol));
  EXPECT_EQ(banco.ConsultaValor("SELECT MAX(Data) FROM tblCot WHERE Papel = 'IBOV'").Texto(), "20231229");

  // Symbols with their markers.
  EXPECT_EQ(banco.ConsultaValor("SELECT Descricao FROM tblPapel WHERE Papel = 'ibov'").Texto(), "IBOVESPA (INDICE)");
  // Five of the seven symbols carry this ending; IBOV, for one, has the description checked above.
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(*) FROM tblPapel WHERE Descricao LIKE '%(LOTE PADRAO)'").Inteiro(), 5);
  EXPECT_EQ(banco.ConsultaValor("SELECT Venc FROM tblPapel WHERE Papel = 'WINFUT'").Texto(), "00000000");

  // Dollar rates in plain text and one install record per day.
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(*) FROM tblDolar").Inteiro(), int64_t(dias.size()));
  // Read without Desembaralha: stoll would throw on text that does not begin with a number.
  const int64_t dolar = std::stoll(banco.ConsultaValor("SELECT Valor FROM tblDolar WHERE Data = ?", {fim}).Texto());
  EXPECT_GT(dolar, 20000);
  EXPECT_LT(dolar, 150000);
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(*) FROM tblDatas WHERE Data = ?", {"z" + fim + ".zip"}).Inteiro(), 1);

  // The event, its release note, and prices that the adjustment joins up.
  Resultado ev = banco.Consulta("SELECT * FROM tblEX");
  ASSERT_EQ(ev.Tamanho(), 1u);
  const std::string data = ev[0].Texto("Data");
  const std::string libera = ev[0].Texto("Libera");
  EXPECT_EQ(data, DataEventoDemo(dias));
  ASSERT_EQ(libera.size(), 14u);
  // Dates written yyyymmdd sort as text in calendar order, so a string comparison is enough.
  EXPECT_LT(libera.substr(0, 8), data);
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(*) FROM tblDatas WHERE Data = ? AND Libera = ?", {data, libera}).Inteiro(), 1);
  // The first eight characters of the release note are the date whose close the event refers to.
  const std::string vespera = libera.substr(0, 8);
  // Prices are stored as whole hundredths, hence the division by 100 after decoding.
  const double fechVespera =
      std::stod(Desembaralha(banco.ConsultaValor("SELECT Fech FROM tblCot WHERE Papel = 'ITUB4' AND Data = ?", {vespera}).Texto())) / 100.0;
  const double abertEvento =
      std::stod(Desembaralha(banco.ConsultaValor("SELECT Abert FROM tblCot WHERE Papel = 'ITUB4' AND Data = ?", {data}).Texto())) / 100.0;
  // PrecoNovo is in hundredths as well, so the close is scaled back before dividing. A close of
  // 22.00 with a PrecoNovo of 2000 gives 2000 / 2200 = 0.909, which is 1 / 1.1.
  const double fator = std::stod(ev[0].Texto("PrecoNovo")) / (100.0 * fechVespera);
  EXPECT_NEAR(fator, 1 / 1.1, 0.001);
  // Once adjusted, the earlier close must lie within about 10% of the event day's opening; the
  // event leaves no gap beyond an ordinary move.
  EXPECT_LT(std::fabs(std::log(fechVespera * fator / abertEvento)), 0.1);
  EXPECT_EQ(ev[0].Texto("RazaoVol"), "1100000000");
  // Closed before the file's time is taken, so this connection cannot change it between the two
  // readings.
  banco.Fecha();

  // Never over an existing file.
  const auto antes = fs::last_write_time(arquivo);
  const ResultadoDemo outra = CriaBancoDemo(arquivo, fim);
  EXPECT_FALSE(outra.ok);
  EXPECT_EQ(fs::last_write_time(arquivo), antes);
  // No session exists up to this date, so there is no history to write and creation reports
  // failure.
  EXPECT_FALSE(CriaBancoDemo(pasta.Arquivo("x.mdb"), "20201231").ok);
}

// Returns the command's exit code, or -1 when it was ended by a signal or could not be run. The
// shell itself gives 127 for a program it does not find.
int Executa(const std::string& linha) {
  int status = std::system(linha.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the built tool as a user would and checks its exit codes: 0 when it prepared the folder, 3
// when quotes are already there, 1 for a bad command line.
TEST(GeradorDemo, FerramentaPreparaAPastaSemTocarNumBancoExistente) {
  PastaTemporaria pasta;
  const std::string programa = std::string(QUORVEX_BINARY_DIR) + "/bin/cria_demo";
  // The space in the name checks that the path survives as one argument, which is why the commands
  // put it in single quotes.
  const std::string home = pasta.Arquivo("home nova");
  ASSERT_EQ(Executa("'" + programa + "' --pasta '" + home + "' --fim 20211231 > /dev/null"), 0);
  for (const char* sub : {"Arquivos/Layout", "Arquivos/Planilhas", "dados", "Ordens/Robo", "Ordens/Mensagens",
                          "Backup", "Sons", "Integra"})
    EXPECT_TRUE(fs::is_directory(home + "/" + sub)) << sub;
  EXPECT_TRUE(EhBancoValido(home + "/borvel2.mdb"));
  // The same command again now finds the database of the first run and must decline.
  EXPECT_EQ(Executa("'" + programa + "' --pasta '" + home + "' --fim 20211231 > /dev/null"), 3);

  // What is already in the folder decides. The user's quotes are never
  // touched; a main database that is not one stays for the program to move
  // aside (telling the user) and the spare replaces it; an empty one left
  // by an earlier start that had to do so is moved aside here.
  struct Caso {
    const char* nome;
    std::string principal;  // bytes of borvel.mdb; empty: none
    int status;
    // Whether borvel.mdb is still in place, byte for byte, after the tool has run.
    bool principalFica;
  };
  const std::string comCotacoes = pasta.Arquivo("com.mdb"), vazio = pasta.Arquivo("vazio.mdb");
  // Two valid databases with the same tables, one holding a single quote and the other none, so
  // that only the presence of quotes separates their cases.
  for (const auto& [caminho, linhas] : {std::pair{comCotacoes, 1}, std::pair{vazio, 0}}) {
    BancoDados banco;
    ASSERT_TRUE(banco.Abre(caminho, true));
    CriaTabelasConhecidas(banco, PapelBanco::BancoPrincipal);
    if (linhas) {
      ASSERT_TRUE(banco.Executa("INSERT INTO tblCot (Papel, Data, Fech) VALUES ('PETR4', '20240102', '1')"));
    }
    // The cases copy only the bytes of this one file, so its whole content must be in it by then.
    ASSERT_TRUE(banco.FechaConsolidado());
  }
  const Caso casos[] = {
      {"com cotações", teste::LeArquivo(comCotacoes), 3, true},
      {"página html", "<html>404</html>", 0, true},
      {"banco vazio", teste::LeArquivo(vazio), 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A folder for each case, so that one case's files cannot decide the next.
    const std::string usuario = pasta.Arquivo(std::string("usuario ") + c.nome);
    fs::create_directories(usuario);
    teste::GravaArquivo(usuario + "/borvel.mdb", c.principal);
    EXPECT_EQ(Executa("'" + programa + "' --pasta '" + usuario + "' --fim 20211231 > /dev/null"), c.status);
    // The spare database appears exactly when the tool reports success.
    EXPECT_EQ(fs::exists(usuario + "/borvel2.mdb"), c.status == 0);
    EXPECT_EQ(fs::exists(usuario + "/borvel.mdb"), c.principalFica);
    if (c.principalFica) {
      EXPECT_EQ(teste::LeArquivo(usuario + "/borvel.mdb"), c.principal);
    }
    // True once a file whose name begins with borvel.mdb.invalido- holds the same bytes as the
    // original. The rest of the name is left open.
    bool guardado = false;
    for (const auto& e : fs::directory_iterator(usuario))
      if (e.path().filename().string().rfind("borvel.mdb.invalido-", 0) == 0)
        guardado = guardado || teste::LeArquivo(e.path().string()) == c.principal;
    // Checked both ways: a main database that stays must not have been copied aside either.
    EXPECT_EQ(guardado, !c.principalFica) << "moved aside, not deleted";
  }

  // An option without its value is a usage error.
  EXPECT_EQ(Executa("'" + programa + "' --fim > /dev/null 2>&1"), 1);
}

}  // namespace
}  // namespace qv::demo

namespace qv::demo {
namespace {

// The stored intraday text cut into its records' eight fields.
std::vector<std::vector<std::string>> Registros(const std::string& texto) {
  // Both marks end an item rather than separate two, so text after the last one is dropped:
  // "a|b|@" gives one record with the fields a and b, and no empty third field.
  std::vector<std::vector<std::string>> r;
  size_t ini = 0;
  for (size_t fim; (fim = texto.find('@', ini)) != std::string::npos; ini = fim + 1) {
    std::vector<std::string> campos;
    const std::string reg = texto.substr(ini, fim - ini);
    for (size_t a = 0, b; (b = reg.find('|', a)) != std::string::npos; a = b + 1) campos.push_back(reg.substr(a, b - a));
    r.push_back(campos);
  }
  return r;
}

// Each day's minutes rebuild its daily bar exactly, every minute is a valid
// bar on the symbol's tick, and the same day gives the same minutes.
TEST(GeradorDemo, MinutosRefazemABarraDoDia) {
  const std::vector<std::string> dias = DiasDePregao(kInicioDemo, "20240628");
  std::vector<BarraDemo> indice;
  for (const PapelDemo& p : PapeisDemo()) {
    SCOPED_TRACE(p.papel);
    const auto barras = p.papel == "WINFUT" ? GeraBarrasFuturo(indice, p.semente) : GeraBarras(p, dias);
    if (p.papel == "IBOV") indice = barras;
    // Takes the last three sessions. The index is unsigned, so fewer than three bars would wrap
    // around; this range holds hundreds.
    for (size_t d = barras.size() - 3; d < barras.size(); ++d) {
      const BarraDemo& dia = barras[d];
      const auto m = GeraMinutos(p, dia);
      ASSERT_EQ(m.size(), static_cast<size_t>(kMinutosPregaoDemo));
      // The stamp is the date followed by hhmm. From 10:00 to 16:59, both included, there are 420
      // minutes.
      EXPECT_EQ(m.front().carimbo, dia.data + "1000");
      EXPECT_EQ(m.back().carimbo, dia.data + "1659");
      EXPECT_EQ(m.front().abert, dia.abert);
      EXPECT_EQ(m.back().fech, dia.fech);
      // The extremes start from the first minute, not from zero, which would be below every price
      // and spoil the minimum.
      int64_t max = m[0].max, min = m[0].min, vol = 0, neg = 0, reais = 0;
      for (size_t t = 0; t < m.size(); ++t) {
        const MinutoDemo& b = m[t];
        EXPECT_LE(b.min, std::min(b.abert, b.fech)) << b.carimbo;
        EXPECT_GE(b.max, std::max(b.abert, b.fech)) << b.carimbo;
        EXPECT_GE(b.vol, 0);
        // With a lot of 1 every volume is a multiple, so there is nothing to check.
        if (p.lote > 1) {
          EXPECT_EQ(b.vol % p.lote, 0) << b.carimbo;
        }
        if (p.papel == "WINFUT") {
          for (int64_t v : {b.abert, b.fech, b.max, b.min}) EXPECT_EQ(v % 500, 0) << b.carimbo;
        }
        if (t > 0) {
          // No gaps inside a day: a minute opens where the one before it closed. The first minute
          // has none before it and is compared with the day's opening above.
          EXPECT_EQ(b.abert, m[t - 1].fech);
        }
        max = std::max(max, b.max), min = std::min(min, b.min);
        vol += b.vol, neg += b.neg, reais += b.reais;
      }
      // Exact equality, with no tolerance: splitting the day may not lose a unit to rounding.
      EXPECT_EQ(max, dia.max);
      EXPECT_EQ(min, dia.min);
      EXPECT_EQ(vol, dia.vol);
      EXPECT_EQ(neg, dia.neg);
      EXPECT_EQ(reais, dia.reais);
      // A second generation is compared at its last stamp and at one minute in the middle.
      const auto outra = GeraMinutos(p, dia);
      EXPECT_EQ(outra.back().carimbo, m.back().carimbo);
      EXPECT_EQ(outra[200].fech, m[200].fech);
    }
  }
}

// Grouped by interval: bars start at the interval's multiples from 10:00,
// each the open of its first minute, the close of its last, the extremes
// and the sums of its minutes (grouped here afresh).
TEST(GeradorDemo, TextoIntradayAgrupaOsMinutos) {
  // One symbol is enough here, since the grouping works on the minutes alone.
  const PapelDemo& petr = PapeisDemo()[1];
  const auto barras = GeraBarras(petr, DiasDePregao(kInicioDemo, "20240625"));
  // Two days in a row, so that a bar running over from one day into the next would be noticed.
  std::vector<MinutoDemo> minutos;
  for (size_t d = barras.size() - 2; d < barras.size(); ++d) {
    const auto m = GeraMinutos(petr, barras[d]);
    minutos.insert(minutos.end(), m.begin(), m.end());
  }
  for (int intervalo : kIntervalosDemo) {
    SCOPED_TRACE(intervalo);
    const auto regs = Registros(TextoIntradayDemo(minutos, intervalo));
    // Division rounded up, so a shorter last bar still counts. With 420 minutes an interval of 15
    // gives 434 / 15 = 28 bars.
    const size_t porDia = (kMinutosPregaoDemo + intervalo - 1) / intervalo;
    ASSERT_EQ(regs.size(), 2 * porDia);
    for (size_t k = 0; k < regs.size(); ++k) {
      ASSERT_EQ(regs[k].size(), 8u);
      const size_t dia = k / porDia, grupo = k % porDia;
      // Position of the bar's first minute in the joined list. With 420 minutes and an interval of
      // 15, record 30 is group 2 of the second day and starts at 420 + 30 = 450.
      const size_t de = dia * kMinutosPregaoDemo + grupo * intervalo;
      // One past the bar's last minute, held at the end of the day so that the last bar takes
      // nothing from the next morning.
      const size_t ate = std::min(de + intervalo, (dia + 1) * static_cast<size_t>(kMinutosPregaoDemo));
      // Minutes since midnight, 600 being 10:00. Group 3 at an interval of 15 gives 645, written
      // as 1045.
      const int inicio = 600 + static_cast<int>(grupo) * intervalo;
      char hhmm[16];
      std::snprintf(hhmm, sizeof hhmm, "%02d%02d", inicio / 60, inicio % 60);
      EXPECT_EQ(regs[k][0], minutos[de].carimbo.substr(0, 8) + hhmm);
      int64_t max = minutos[de].max, min = minutos[de].min, vol = 0, neg = 0, reais = 0;
      for (size_t t = de; t < ate; ++t) {
        max = std::max(max, minutos[t].max), min = std::min(min, minutos[t].min);
        vol += minutos[t].vol, neg += minutos[t].neg, reais += minutos[t].reais;
      }
      // The field order is stamp, open, close, high, low, volume, neg, reais. The stamp was
      // compared above, so it is taken from the record itself.
      const std::vector<std::string> esperado = {regs[k][0],          std::to_string(minutos[de].abert),
                                                 std::to_string(minutos[ate - 1].fech), std::to_string(max),
                                                 std::to_string(min), std::to_string(vol),
                                                 std::to_string(neg), std::to_string(reais)};
      EXPECT_EQ(regs[k], esperado);
    }
  }
}

// The texts go where the chart's intraday load reads them, once: a text
// already stored stays as it was.
TEST(GeradorDemo, IntradayNasConfiguracoesSemSobrescrever) {
  // Created before anything is stored, so that the settings variable already points into the
  // throw-away folder.
  PastaTemporaria pasta;
  // One text is stored beforehand with values that the generator would not give, so an overwrite
  // would show.
  ASSERT_TRUE(GravaConfig(kAplicacao, "Graficos", "VALE3-Intraday5", "202406251000|1|1|1|1|1|1|1|@"));
  // One text for each symbol and interval, less the one already there.
  const int esperados = static_cast<int>(PapeisDemo().size() * std::size(kIntervalosDemo)) - 1;
  EXPECT_EQ(GravaIntradayDemo("20240628"), esperados);
  EXPECT_EQ(LeConfig(kAplicacao, "Graficos", "VALE3-Intraday5"), "202406251000|1|1|1|1|1|1|1|@");
  const auto regs = Registros(LeConfig(kAplicacao, "Graficos", "WINFUT-Intraday15"));
  // At an interval of 15 the 420 minutes of a session make 28 records.
  ASSERT_EQ(regs.size(), static_cast<size_t>(kDiasIntradayDemo) * 28);
  EXPECT_EQ(regs.front()[0].substr(8), "1000");
  // The last bar starts at 16:45 and covers the minutes up to 16:59.
  EXPECT_EQ(regs.back()[0], "202406281645");
  // At an interval of 1 nothing is grouped, so each minute is a record.
  EXPECT_EQ(Registros(LeConfig(kAplicacao, "Graficos", "PETR4-Intraday1")).size(),
            static_cast<size_t>(kDiasIntradayDemo * kMinutosPregaoDemo));
  // On a second run every text exists, so none is written.
  EXPECT_EQ(GravaIntradayDemo("20240628"), 0);
}

}  // namespace
}  // namespace qv::demo
