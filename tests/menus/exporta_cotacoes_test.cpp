// The quote sheet: its layout read back by an independent reader (values),
// the writer's records (fonts, cell attributes, widths, header), the day the
// user types and which bars go.
#include "menus/exporta_cotacoes.h"

#include "support/pasta_temporaria.h"
#include "support/planilha_sheetjs.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace qv {
namespace {

using teste::LeArquivo;
using teste::LeComSheetJS;
using teste::PastaTemporaria;

Barra NovaBarra(int32_t dia, int32_t hora, double fech, double vol, double neg, double reais) {
  Barra b;
  b.data = {dia, hora, hora ? FormaData::HoraMinuto : FormaData::Dia};
  b.abert = fech - 1;
  b.max = fech + 2;
  b.min = fech - 3;
  b.fech = fech;
  b.vol = vol;
  b.neg = neg;
  b.reais = reais;
  return b;
}

const TituloCotacoes kPetr{"PETR4", "PETR4 (D) - PETROBRAS PN N2 - Quorvex - https://www.quorvex.com.br", "D",
                           "Diário"};

// What the writer put in each cell beside its text: font index and
// alignment-and-border byte; and the widths and page header.
struct Registros {
  std::map<std::pair<int, int>, std::pair<int, int>> celulas;  // zero-based (row, column) -> (font, attr)
  std::map<int, int> larguras;                                   // zero-based column -> characters
  std::string cabecalho;
};

Registros LeRegistros(const std::string& arquivo) {
  const std::string b = LeArquivo(arquivo);
  auto u8 = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
  auto u16 = [&](size_t i) { return u8(i) | (u8(i + 1) << 8); };
  Registros r;
  for (size_t i = 0; i + 4 <= b.size();) {
    const int tipo = u16(i), tam = u16(i + 2);
    const size_t corpo = i + 4;
    if (tipo == 0x0004 || tipo == 0x0003) {  // text or number cell
      r.celulas[{u16(corpo), u16(corpo + 2)}] = {u8(corpo + 5) >> 6, u8(corpo + 6)};
    } else if (tipo == 0x0024) {  // column widths
      for (int c = u8(corpo); c <= u8(corpo + 1); ++c) r.larguras[c] = u16(corpo + 2) / 256;
    } else if (tipo == 0x0014) {  // page header
      r.cabecalho = b.substr(corpo + 1, u8(corpo));
    }
    i = corpo + tam;
  }
  return r;
}

// Newest first, from the day typed, dates across 1999 and 2000 as stored
// (two-digit years), numbers as Brazilian texts; fonts and borders as the
// sheet's layout gives them.
TEST(ExportaCotacoes, FolhaLidaDeVoltaTemOLayoutDaPlanilha) {
  SerieBarras s;
  ASSERT_TRUE(s.Acrescenta(NovaBarra(19991229, 0, 10, 100, 1, 1000)));
  ASSERT_TRUE(s.Acrescenta(NovaBarra(19991230, 0, 11.5, 2500, 30, 28750.25)));
  ASSERT_TRUE(s.Acrescenta(NovaBarra(20000103, 0, 1234.567, 1234567, 4321, 1523456789.5)));
  const auto inicio = DiaInicialDigitado("30/12/1999");
  ASSERT_TRUE(inicio);
  ASSERT_EQ(BarrasDesde(s, *inicio), 2);

  PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("cot.xls");
  const FolhaCotacoes folha = MontaFolhaCotacoes(s, kPetr, *inicio);
  ASSERT_EQ(GravaFolhaCotacoes(folha, arquivo), 0);

  const std::vector<std::vector<std::string>> esperado = {
      {"PETR4", "PETROBRAS PN N2 - Diário"},
      {},
      {"Data", "Abert", "Max", "Min", "Fech", "Negócios", "Vol (Qt. Papel)", "Vol (R$)"},
      {"03/01/00", "1.233,57", "1.236,57", "1.231,57", "1.234,57", "4.321", "1.234.567", "1.523.456.789,50"},
      {"30/12/99", "10,50", "13,50", "8,50", "11,50", "30", "2.500", "28.750,25"},
  };
  const auto leitura = LeComSheetJS(arquivo);
  ASSERT_TRUE(leitura);
  ASSERT_TRUE(leitura->erro.isEmpty()) << leitura->erro.toStdString();
  // Titles and headings are texts; every data cell is a number the reader
  // can sum: the day serial counted from 30/12/1899 (computed here from the
  // calendar) under a date format, the values as the texts show them.
  auto serial = [](int a, int m, int d) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(a, m, d)));
  };
  const std::vector<std::vector<double>> numeros = {
      {serial(2000, 1, 3), 1233.57, 1236.57, 1231.57, 1234.57, 4321, 1234567, 1523456789.5},
      {serial(1999, 12, 30), 10.5, 13.5, 8.5, 11.5, 30, 2500, 28750.25},
  };
  const char* formatos[] = {"dd/mm/yy", "#,##0.00", "#,##0.00", "#,##0.00", "#,##0.00", "#,##0", "#,##0", "#,##0.00"};
  std::map<std::pair<int, int>, std::string> lidas;
  for (const QJsonObject& c : leitura->celulas) {
    const int r = c["r"].toInt(), col = c["c"].toInt();
    lidas[{r, col}] = c["v"].isString() ? c["v"].toString().toStdString() : esperado[r][col];
    SCOPED_TRACE(std::to_string(r) + "," + std::to_string(col));
    if (r < 3) {
      EXPECT_EQ(c["t"].toString(), "s");
      continue;
    }
    EXPECT_EQ(c["t"].toString(), "n");
    EXPECT_DOUBLE_EQ(c["v"].toDouble(), numeros[r - 3][col]);
    EXPECT_EQ(c["z"].toString().toStdString(), formatos[col]);
  }
  std::map<std::pair<int, int>, std::string> esperadas;
  for (size_t r = 0; r < esperado.size(); ++r)
    for (size_t c = 0; c < esperado[r].size(); ++c) esperadas[{int(r), int(c)}] = esperado[r][c];
  EXPECT_EQ(lidas, esperadas);
  const QJsonObject margens = leitura->folha["margens"].toObject();
  EXPECT_EQ(margens["top"].toDouble(), 1.0);
  EXPECT_EQ(margens["left"].toDouble(), 0.3);
  EXPECT_EQ(margens["right"].toDouble(), 0.3);
  EXPECT_EQ(margens["bottom"].toDouble(), 0.3);

  const Registros reg = LeRegistros(arquivo);
  for (const auto& [pos, texto] : esperadas) {
    const auto [fonte, atributo] = reg.celulas.at(pos);
    SCOPED_TRACE(texto);
    const std::pair<int, int> esperados = pos.first == 0 ? std::make_pair(2, 1)
                                          : pos.first == 2 ? std::make_pair(1, 121)
                                                           : std::make_pair(0, 123);
    EXPECT_EQ(std::make_pair(fonte, atributo), esperados);
  }
  EXPECT_EQ(reg.larguras, (std::map<int, int>{{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 17}, {7, 17}}));
  EXPECT_EQ(reg.cabecalho, "Cota\xE7\xF5" "es - PETR4 (D) - PETROBRAS PN N2");
}

// Intraday: every bar of the first day goes, dates carry their time and
// column A is wider. A start after the newest bar leaves the heading rows.
TEST(ExportaCotacoes, IntradayLevaODiaInteiroEDataPosteriorSoCabecalhos) {
  SerieBarras s;
  ASSERT_TRUE(s.Acrescenta(NovaBarra(20240314, 170000, 10, 1, 1, 1)));
  ASSERT_TRUE(s.Acrescenta(NovaBarra(20240315, 100000, 11, 1, 1, 1)));
  ASSERT_TRUE(s.Acrescenta(NovaBarra(20240315, 101500, 12, 1, 1, 1)));
  const TituloCotacoes t{"WINJ24", "WINJ24 (15) - MINI INDICE - Quorvex - x", "15", "Intraday"};
  const FolhaCotacoes f = MontaFolhaCotacoes(s, t, *DiaInicialDigitado("15/3/24"));
  EXPECT_EQ(f.barras, 2);
  EXPECT_EQ(f.larguraData, 15);
  std::vector<std::string> datas;
  for (const CelulaCotacoes& c : f.celulas)
    if (c.coluna == 1 && c.linha >= 4) datas.push_back(c.texto);
  EXPECT_EQ(datas, (std::vector<std::string>{"15/03/24 10:15", "15/03/24 10:00"}));
  // Their numbers carry the time of day, under the date-and-time format.
  for (const CelulaCotacoes& c : f.celulas) {
    if (c.coluna != 1 || c.linha < 4) continue;
    ASSERT_TRUE(c.numero);
    EXPECT_EQ(c.formato, kFormatoDataHora);
    const double minutos = c.linha == 4 ? 10 * 60 + 15 : 10 * 60;
    EXPECT_NEAR(*c.numero, QDate(1899, 12, 30).daysTo(QDate(2024, 3, 15)) + minutos / 1440.0, 1e-9);
  }

  const FolhaCotacoes vazia = MontaFolhaCotacoes(s, t, *DiaInicialDigitado("16/03/2024"));
  EXPECT_EQ(vazia.barras, 0);
  EXPECT_EQ(vazia.celulas.size(), 10u);
}

TEST(ExportaCotacoes, TextosDoTitulo) {
  // The description keeps what follows the symbol's own prefix, with the
  // characters a file name cannot hold made blanks; the file name offered
  // keeps them.
  const TituloCotacoes t{"ABC3", "ABC3 (S) - A/B: C*D - Quorvex - site", "S", "Semanal"};
  EXPECT_EQ(LinhaDescricao(t), "A B  C D - Semanal");
  EXPECT_EQ(NomeSugeridoCotacoes(t.titulo, 20240105), "Cotações - ABC3 (S) - A/B: C*D - 05-01-2024");
  EXPECT_EQ(TituloSemSufixo("SEM SUFIXO"), "SEM SUFIXO");
}

TEST(ExportaCotacoes, DiaDigitado) {
  const std::vector<std::tuple<std::string, std::optional<int32_t>>> casos = {
      {"31/12/1999", 19991231}, {"5/1/05", 20050105},  {"01/01/81", 19810101},
      {" 10/03/2024 ", 20240310}, {"10/03/2024 10:00", 20240310},
      {"", std::nullopt},       {"abc", std::nullopt}, {"31/02/2020", std::nullopt},
      {"10-03-2024", std::nullopt}, {"10/03", std::nullopt},
  };
  for (const auto& [texto, dia] : casos) EXPECT_EQ(DiaInicialDigitado(texto), dia) << texto;
}

// One bar more than the sheet's rows: counted whole, so the command can
// refuse it; the sheet itself never goes past its last row.
TEST(ExportaCotacoes, MaisBarrasQueLinhasSaoContadas) {
  SerieBarras s;
  s.Reserva(kMaxBarrasPlanilha + 1);
  const QDate primeiro(1901, 1, 1);
  for (int i = 0; i <= kMaxBarrasPlanilha; ++i) {
    const QDate d = primeiro.addDays(i);
    ASSERT_TRUE(s.Acrescenta(NovaBarra(d.year() * 10000 + d.month() * 100 + d.day(), 0, 10, 1, 1, 1)));
  }
  EXPECT_EQ(BarrasDesde(s, 19010101), kMaxBarrasPlanilha + 1);
  EXPECT_EQ(BarrasDesde(s, 19010102), kMaxBarrasPlanilha);
}

}  // namespace
}  // namespace qv
