// The run reports' spreadsheet read back by a BIFF 2.1 reader written here:
// cells with their kinds, fonts and alignment, the fonts and widths, the
// settings block of column 16, the rows in the order shown.
#include "strategy/corridas/exporta_rel_conj.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <variant>

#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "platform/numeros.h"
#include "strategy/corridas/frm_rel_conj.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace teste_exporta_rel_conj {

using teste::LeArquivo;

struct Celula {
  std::variant<double, std::string> valor;
  int fonte = 0;       // 0 to 3
  int alinhamento = 0;  // the attribute byte of alignment and borders
};
struct Fonte {
  std::string nome;
  int pontos = 0, atributos = 0;
};
struct Folha {
  std::map<std::pair<int, int>, Celula> celulas;  // (row, column) from 1
  std::vector<Fonte> fontes;
  std::map<int, int> larguras;  // column from 1 -> characters
  std::string cabecalho;
  std::map<int, double> margens;
  bool bof = false, eof = false;
};

// Little-endian 16-bit value at i; the caller must leave two bytes there. The casts to uint8_t
// come first because char may be signed and would spread its sign over the high byte. Bytes 0x10
// 0x27 give 10000.
uint16_t U16(const std::string& b, size_t i) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) | (static_cast<uint8_t>(b[i + 1]) << 8));
}

// Windows-1252 bytes of the texts written here: Latin-1 for these.
std::string Utf8(const std::string& latin1) {
  std::string r;
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else {
      // A byte from 0x80 up becomes two: the first takes its top two bits and the second its low
      // six. For ç, 0xE7 gives 0xC3 0xA7.
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

// Walks the records in file order. Each has a four-byte head, kind and body length, then the body;
// kinds with no case of their own are stepped over by that length.
Folha LeBiff2(const std::string& b) {
  Folha f;
  size_t i = 0;
  while (i + 4 <= b.size()) {
    const uint16_t tipo = U16(b, i), n = U16(b, i + 2);
    const std::string corpo = b.substr(i + 4, n);
    i += 4 + n;
    // Shared by the number and text records: row at 0, column at 2, attributes at 4 to 6, value
    // from 7. A second record for the same cell replaces the first.
    auto celula = [&](std::variant<double, std::string> v) {
      // The font number sits in the top two bits, so 0xC0 gives font 3.
      Celula c{std::move(v), static_cast<uint8_t>(corpo[5]) >> 6, static_cast<uint8_t>(corpo[6])};
      f.celulas[{U16(corpo, 0) + 1, U16(corpo, 2) + 1}] = c;
    };
    switch (tipo) {
      case 0x09: f.bof = U16(corpo, 0) == 2; break;
      case 0x0A: f.eof = true; break;
      case 0x02: celula(static_cast<double>(U16(corpo, 7))); break;
      case 0x03: {
        double d;
        // memcpy because the eight bytes start at an odd offset in the body; it takes the host's
        // byte order to be the file's.
        std::memcpy(&d, corpo.data() + 7, 8);
        celula(d);
        break;
      }
      case 0x04: celula(Utf8(corpo.substr(8, static_cast<uint8_t>(corpo[7])))); break;
      case 0x31:
        // Height is stored in twentieths of a point, so 200 reads as 10. The name's length is at
        // byte 4 and the name follows it.
        f.fontes.push_back({corpo.substr(5, static_cast<uint8_t>(corpo[4])), U16(corpo, 0) / 20, U16(corpo, 2)});
        break;
      case 0x24:
        // One record sets a range of columns, both ends included and counted from 0, in 1/256 of a
        // character: first 0, last 10 and width 2560 give 10 for columns 1 to 11.
        for (int c = static_cast<uint8_t>(corpo[0]); c <= static_cast<uint8_t>(corpo[1]); ++c)
          f.larguras[c + 1] = U16(corpo, 2) / 256;
        break;
      case 0x14: f.cabecalho = Utf8(corpo.substr(1, static_cast<uint8_t>(corpo[0]))); break;
      case 0x26: case 0x27: case 0x28: case 0x29: {
        double d;
        std::memcpy(&d, corpo.data(), 8);
        f.margens[tipo] = d;
        break;
      }
      default: break;
    }
  }
  // The walk must end exactly on the last byte. One to three stray bytes leave i short of the
  // size, and a body cut short carries it past.
  EXPECT_EQ(i, b.size());
  return f;
}

// The two marks keep a missing cell and a numeric cell apart from the texts expected, so a failed
// comparison says which it was.
std::string Texto(const Folha& f, int linha, int coluna) {
  auto it = f.celulas.find({linha, coluna});
  if (it == f.celulas.end()) return "<nada>";
  const auto* s = std::get_if<std::string>(&it->second.valor);
  return s ? *s : "<número>";
}

// A missing cell and a text cell both give nullopt, so a number written as text does not pass for
// a number.
std::optional<double> Numero(const Folha& f, int linha, int coluna) {
  auto it = f.celulas.find({linha, coluna});
  if (it == f.celulas.end()) return std::nullopt;
  const auto* d = std::get_if<double>(&it->second.valor);
  return d ? std::optional<double>(*d) : std::nullopt;
}

// Aplic is the final balance: against the 10000 of Resumo, 9500 comes out as a loss of 500 and
// -5,00%. Gains over operations give the hit rate, 1 of 4 being 25,00%.
LinhaRelatorioConjunto Linha(const std::string& papel, double aplic, int entradas, int ganhos) {
  LinhaRelatorioConjunto l;
  l.Papel = papel;
  l.Nomes = "MACD (12, 26, 9)";
  l.OperEntr = l.OperSaida = entradas;
  l.OperGanha = ganhos;
  l.MaiorGanho = 120.5, l.MaiorPerda = -80.25, l.MaxGanhoX = 2, l.MaxPerdaX = 1;
  l.Aplic = aplic, l.CorrEmo = 1234.5;
  return l;
}

ResumoEstrategia Resumo() {
  ResumoEstrategia r;
  r.AplicInicial = 10000;
  r.MeuLote = 100;
  r.CV = 1;
  // Each | ends a row of the settings block and .m. comes out as /. The | at the end adds one more
  // row, which puts the brokerage on row 5.
  r.descricao = "Comprados: MACD .m. IFR|Vendidos: MACD|";
  r.CorretF = 10.5, r.CorretP = 0.5;
  r.chkMegaHist = true;
  r.filtros.booDayTrade = true;
  r.filtros.hDayTrade = 9999;
  r.filtros.HorasFiltradas = "09-13-";
  return r;
}

TEST(ExportaRelConj, FolhaLidaDeVolta) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro d;
  RelogioFixo relogio;
  FrmRelConj frm(FrmRelConj::Tipo::Calibracao, d, relogio);
  frm.Carrega(Resumo());
  frm.AcrescentaLinhas({Linha("PETR4.D - 1(9) ", 9500, 4, 1), Linha("PETR4.D - 1(10) ", 12000.75, 5, 4),
                        Linha("PETR4.D - 1(11) ", 10100, 0, 0)});
  // Shown order: by "Operações" ascending, then the file follows it.
  frm.ClicaColuna(3);
  const std::string arquivo = pasta.Arquivo("r.xls");
  // The answer has to be queued before the click, which asks for the file while it runs.
  d.RespondeArquivo(arquivo);
  frm.cmdExcel_Click();
  ASSERT_FALSE(d.HouveInesperado());
  EXPECT_EQ(d.Mostrados()[0].pasta, PastaPrograma() + "/Arquivos/Planilhas");
  EXPECT_EQ(d.Mostrados()[0].nomeSugerido, "02-01-2023 10.00.00 Resultado de Calibração de Estratégias.xls");
  EXPECT_EQ(d.Mostrados()[0].filtro, "Planilha do Excel (*.xls)|*.xls");
  const Folha f = LeBiff2(LeArquivo(arquivo));
  EXPECT_TRUE(f.bof);
  EXPECT_TRUE(f.eof);
  ASSERT_EQ(f.fontes.size(), 4u);
  EXPECT_EQ(f.fontes[0].nome, "Arial");
  EXPECT_EQ(f.fontes[0].pontos, 10);
  EXPECT_EQ(f.fontes[1].atributos, 1);
  EXPECT_EQ(f.fontes[2].pontos, 11);
  EXPECT_EQ(f.fontes[2].atributos, 5);
  EXPECT_EQ(f.fontes[3].nome, "Verdana");
  EXPECT_EQ(f.fontes[3].pontos, 12);
  for (int c = 1; c <= 11; ++c) EXPECT_EQ(f.larguras.at(c), 10) << c;
  EXPECT_EQ(f.larguras.at(12), 15);
  EXPECT_EQ(f.larguras.at(13), 13);
  EXPECT_EQ(f.larguras.at(14), 15);
  EXPECT_EQ(f.larguras.at(16), 70);
  // Column 15 has no width of its own and no cell in row 1: it parts the table from the settings
  // block in column 16.
  EXPECT_EQ(f.larguras.count(15), 0u);
  EXPECT_EQ(f.margens.at(0x28), 1.0);
  EXPECT_EQ(f.margens.at(0x26), 0.3);
  EXPECT_EQ(f.cabecalho, "Resultado de Calibração de Estratégias");

  EXPECT_EQ(Texto(f, 1, 1), "Resultado de Calibração de Estratégias");
  EXPECT_EQ(f.celulas.at({1, 1}).fonte, 2);
  EXPECT_EQ(Texto(f, 2, 1), "Estratégia - MACD (12, 26, 9)    ///    Simulação com 3 calibrações - "
                            "Aplicação Inicial = R$ 10.000,00 por calibração");
  EXPECT_EQ(Texto(f, 3, 1), "Papel");
  EXPECT_EQ(Texto(f, 3, 14), "Saldo Final (R$)");
  EXPECT_EQ(f.celulas.at({3, 5}).fonte, 1);
  EXPECT_EQ(f.celulas.at({3, 5}).alinhamento, 121);

  // Rows in the order shown: 0, 4 and 5 operations.
  EXPECT_EQ(Texto(f, 4, 1), "PETR4.D - 1(11) ");
  // Three heading rows come first, so data starts on row 4. This row, loaded first, is second
  // after the sort.
  EXPECT_EQ(Texto(f, 5, 1), "PETR4.D - 1(9) ");
  EXPECT_EQ(Texto(f, 6, 1), "PETR4.D - 1(10) ");
  EXPECT_EQ(f.celulas.at({5, 1}).alinhamento, 123);
  EXPECT_EQ(f.celulas.at({5, 1}).fonte, 0);
  EXPECT_EQ(Numero(f, 5, 2), 4.0);
  EXPECT_EQ(Texto(f, 5, 3), "Não");
  EXPECT_EQ(Texto(f, 5, 5), "25,00%");
  EXPECT_EQ(Numero(f, 5, 9), 120.5);
  EXPECT_EQ(Numero(f, 5, 10), -80.25);
  EXPECT_EQ(Numero(f, 5, 11), 1234.5);
  // A loss is a negative number; its percentage stays text.
  EXPECT_EQ(Numero(f, 5, 12), -500.0);
  EXPECT_EQ(Texto(f, 5, 13), "-5,00%");
  EXPECT_EQ(Numero(f, 5, 14), 9500.0);
  EXPECT_EQ(Numero(f, 6, 12), 2000.75);
  EXPECT_EQ(Numero(f, 6, 14), 12000.75);
  // No operations: "Acertos" is empty text.
  EXPECT_EQ(Texto(f, 4, 5), "");

  // The settings block.
  EXPECT_EQ(Texto(f, 1, 16), "Aplic Inicial: R$ 10000 (Lote: 100) - Op. Vendido");
  EXPECT_EQ(f.celulas.at({1, 16}).fonte, 3);
  EXPECT_EQ(Texto(f, 2, 16), "Comprados: MACD / IFR");
  EXPECT_EQ(Texto(f, 3, 16), "Vendidos: MACD");
  EXPECT_EQ(Texto(f, 4, 16), "");
  EXPECT_EQ(Texto(f, 5, 16), "Corretagem: Fixa = R$ 10,5 / Percentual = 0,5 %");
  EXPECT_EQ(Texto(f, 6, 16), "Buscar Histórico Máximo: Sim");
  EXPECT_EQ(Texto(f, 7, 16), "Day-Trade: Sim - Última Barra");
  EXPECT_EQ(Texto(f, 8, 16), "<nada>");
  EXPECT_EQ(Texto(f, 9, 16), "Excluindo Horas: 09-13");
  EXPECT_EQ(Texto(f, 10, 16), "<nada>");
  EXPECT_EQ(f.celulas.count({1, 15}), 0u);
}

// Every text removed from `t`, one after another.
std::string Remove(std::string t, std::initializer_list<std::string_view> tirar) {
  // Each text is searched for again from the start after a removal, so one that closes up is
  // removed too: RR$$1 becomes R$1, then 1. The order of the texts counts, and none may be empty,
  // or the loop would not end.
  for (std::string_view x : tirar)
    for (size_t p; (p = t.find(x)) != std::string::npos;) t.erase(p, x.size());
  return t;
}

// The number columns' cells hold, bit for bit, what the number reader gives
// for the shown text with "(" and ")" removed (column 10) or "(", "R$", ")"
// and " " removed (columns 11, 12 and 14), and no cell where it reads none:
// shown forms, odd texts and random ones, all written into a table's rows.
TEST(ExportaRelConj, CelulaNumericaEhOTextoMostradoLido) {
  std::vector<std::string> textos = {
      "0", "7", "-3", "0012", "1.234,56", "-1.234,56", "(-80,25)", "(0,00)", "(R$ 1.234,50)", "R$ 12.000,75",
      "(R$ -500,00) ", "R$ -0,00", "-0,00", "", " ", "-", ",", ",5", "5,", "-,5", "1.2345", "1234.567",
      "1.234.567", "12.34", ".123", "1..234", "1.234,5.6", "1,2,3", "--1", "+5", " 7", "7 ", "\t7", "1,5E3",
      "1E", "123456789012345", "1234567890123456", "1.234.567.890.123,45", "12.345.678.901.234,56",
      "0,000000000000001", "99999999999999999999", "1(2)3", "(1)(2)", "R$R$1", "R$ R$ 1", "R$", "R1", "$1",
      "1R$", "1,5%", "Não", "((((5))))", "1 234", "R$ 1 . 234", "(R$ 1.234,50"};
  // Random shown forms and random texts of the characters that matter (not
  // "R(": removing "(" never joins an "R$" that was not there).
  std::mt19937 g(45);
  std::uniform_real_distribution<double> valor(-2e7, 2e7);
  // The % marks where the number goes. In (-%) a negative number gets a second minus.
  const char* moldes[] = {"%", "(%)", "R$ %", "(R$ %)", "(R$ %) ", "(-%)"};
  for (int k = 0; k < 3000; ++k) {
    std::string molde = moldes[g() % std::size(moldes)];
    const double v = valor(g) / std::pow(10.0, static_cast<double>(g() % 8));
    molde.replace(molde.find('%'), 1, FormataNumero(v, static_cast<int>(g() % 4), g() % 2 == 0));
    textos.push_back(molde);
    static const char alfabeto[] = "0123456789..,,--+()R$ E";
    std::string t;
    // Gives 0 to 13 characters; the -1 keeps the string's closing null out of the draw. Characters
    // that stand twice in the alphabet are twice as likely.
    for (size_t n = g() % 14; n > 0; --n) t.push_back(alfabeto[g() % (sizeof alfabeto - 1)]);
    // In R($5, removing the bracket would form an R$ that Remove then takes out as well.
    if (t.find("R(") == std::string::npos) textos.push_back(t);
  }

  struct Coluna {
    int coluna;  // sheet column, the row's sub-item
    std::initializer_list<std::string_view> tirar;
  } colunas[] = {{2, {}}, {7, {}}, {10, {"(", ")"}}, {11, {"(", "R$", ")", " "}}, {14, {"(", "R$", ")", " "}}};
  // Sized once and not grown afterwards: the table keeps pointers to these rows, and a
  // reallocation would leave them dangling.
  std::vector<LinhaRelConj> linhas(textos.size());
  for (size_t k = 0; k < textos.size(); ++k)
    for (const Coluna& c : colunas) linhas[k].texto[static_cast<size_t>(c.coluna)] = textos[k];
  TabelaRelConj t;
  for (const LinhaRelConj& l : linhas) t.linhas.push_back(&l);
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("n.xls");
  ASSERT_EQ(ExportaRelConj(arquivo, t).fim, FimPlanilhaCorrida::Gravada);
  const Folha f = LeBiff2(LeArquivo(arquivo));
  for (size_t k = 0; k < textos.size(); ++k) {
    for (const Coluna& c : colunas) {
      SCOPED_TRACE("\"" + textos[k] + "\" na coluna " + std::to_string(c.coluna));
      const std::optional<double> esperado = LeNumero(Remove(textos[k], c.tirar));
      // Text k is on row k + 4, below the three heading rows.
      const std::optional<double> gravado = Numero(f, static_cast<int>(k) + 4, c.coluna);
      ASSERT_EQ(gravado.has_value(), esperado.has_value());
      if (esperado) {
        // Compared as bits because == takes -0.0 and 0.0 as equal, and R$ -0,00 is among the
        // texts.
        EXPECT_EQ(std::bit_cast<uint64_t>(*gravado), std::bit_cast<uint64_t>(*esperado));
      }
    }
  }
}

TEST(ExportaRelConj, TabelaVaziaEDescricaoSemBarra) {
  teste::PastaTemporaria pasta;
  TabelaRelConj t;
  t.titulo = "Estratégia para um conjunto de ativos";
  t.resumo = Resumo();
  t.resumo.descricao = "sem barras";
  t.resumo.filtros.HorasFiltradas.clear();
  t.resumo.filtros.booDayTrade = false;
  t.resumo.filtros.hDayTrade = 1431;
  const std::string arquivo = pasta.Arquivo("v.xls");
  ASSERT_EQ(ExportaRelConj(arquivo, t).fim, FimPlanilhaCorrida::Gravada);
  const Folha f = LeBiff2(LeArquivo(arquivo));
  // With no | the whole description is one row, so the brokerage moves up to row 3.
  EXPECT_EQ(Texto(f, 2, 16), "sem barras");
  EXPECT_EQ(Texto(f, 3, 16), "Corretagem: Fixa = R$ 10,5 / Percentual = 0,5 %");
  EXPECT_EQ(Texto(f, 5, 16), "Day-Trade: Não - 1430");
  EXPECT_EQ(Texto(f, 6, 16), "<nada>");
  EXPECT_EQ(Texto(f, 3, 1), "Papel");
  // With no data rows nothing lies below row 5, where the settings block ends.
  for (const auto& [onde, c] : f.celulas) EXPECT_LE(onde.first, 5) << onde.first << "," << onde.second;
}

TEST(ExportaRelConj, TabelaGrandeDemaisRecusadaInteira) {
  teste::PastaTemporaria pasta;
  const LinhaRelConj l = MontaLinhaRelConj(Linha("X.D", 1, 1, 1), 10000, 1);
  TabelaRelConj t;
  // One row too many: with the three heading rows this makes kLinhasPlanilha + 1. After pop_back
  // the sheet is exactly full and is written. The entries all point to the same row, so the large
  // table stays cheap.
  t.linhas.assign(static_cast<size_t>(kLinhasPlanilha - 2), &l);
  const std::string arquivo = pasta.Arquivo("g.xls");
  const ResultadoPlanilhaCorrida r = ExportaRelConj(arquivo, t);
  EXPECT_EQ(r.fim, FimPlanilhaCorrida::Grande);
  EXPECT_FALSE(r.mensagem.empty());
  EXPECT_FALSE(std::filesystem::exists(arquivo));
  t.linhas.pop_back();
  EXPECT_EQ(ExportaRelConj(arquivo, t).fim, FimPlanilhaCorrida::Gravada);
}

TEST(ExportaRelConj, CancelarNaoDizNada) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro d;
  RelogioFixo relogio;
  FrmRelConj frm(FrmRelConj::Tipo::Conjunto, d, relogio);
  frm.Carrega(Resumo());
  d.RespondeArquivo("");
  frm.cmdExcel_Click();
  EXPECT_EQ(d.Mostrados().size(), 1u);
  EXPECT_EQ(d.Mostrados()[0].nomeSugerido, "02-01-2023 10.00.00 Estratégia para um conjunto de ativos.xls");
}

}  // namespace teste_exporta_rel_conj
}  // namespace qv
