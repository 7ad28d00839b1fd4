#include "common/excel_file.h"

#include "common/ofuscacao_xor.h"
#include "support/pasta_temporaria.h"
#include "support/planilha_sheetjs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <unistd.h>

namespace qv {
namespace {

using teste::LeArquivo;
using teste::LeComSheetJS;
using teste::Leitura;
using teste::PastaTemporaria;
using Bytes = std::vector<uint8_t>;

Bytes ComoBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct Registro {
  uint16_t numero;
  Bytes corpo;
  size_t posicao;  // offset of the header in the stream
};

// Walks the stream from header to header, adding 4 plus the stated length each time. Both header
// fields are little-endian, so 0A 00 00 00 reads as record 10 with an empty body.
std::vector<Registro> LeRegistros(const Bytes& b) {
  std::vector<Registro> r;
  size_t i = 0;
  while (i + 4 <= b.size()) {
    const uint16_t numero = static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
    const size_t tamanho = static_cast<size_t>(b[i + 2] | (b[i + 3] << 8));
    EXPECT_LE(i + 4 + tamanho, b.size()) << "registro cortado em " << i;
    // EXPECT_LE reports the failure but lets the function go on, so this break is what keeps the
    // body copy inside the buffer.
    if (i + 4 + tamanho > b.size()) break;
    r.push_back({numero, Bytes(b.begin() + i + 4, b.begin() + i + 4 + tamanho), i});
    i += 4 + tamanho;
  }
  // The loop stops when fewer than four bytes remain. A well-formed stream ends exactly on a
  // record boundary, so one to three stray bytes, or a body cut short, show up here.
  EXPECT_EQ(i, b.size()) << "sobra depois do último registro";
  return r;
}

std::vector<Registro> LeRegistros(const std::string& caminho) {
  return LeRegistros(ComoBytes(LeArquivo(caminho)));
}

// The beginning every file carries, written out by hand.
Bytes ComecoEsperado() {
  Bytes b = {0x09, 0x00, 0x04, 0x00, 0x02, 0x00, 0x0A, 0x00,  // BOF, BIFF2, type 10
             0x1F, 0x00, 0x02, 0x00, 0x17, 0x00};             // 23 built-in formats
  const char* formatos[] = {
      "General", "0", "0.00", "#,##0", "#,##0.00",
      R"(#,##0\ "$";\-#,##0\ "$")",
      R"(#,##0\ "$";[Red]\-#,##0\ "$")",
      R"(#,##0.00\ "$";\-#,##0.00\ "$")",
      R"(#,##0.00\ "$";[Red]\-#,##0.00\ "$")",
      "0%", "0.00%", "0.00E+00", "dd/mm/yy",
      R"(dd/\ mmm\ yy)", R"(dd/\ mmm)", R"(mmm\ yy)",
      R"(h:mm\ AM/PM)", R"(h:mm:ss\ AM/PM)", "hh:mm", "hh:mm:ss",
      R"(dd/mm/yy\ hh:mm)", "##0.0E+0", "mm:ss", "@"};
  for (const char* f : formatos) {
    const size_t n = std::strlen(f);
    // The body is a one-byte text length followed by the text, hence n + 1 in the header and n in
    // the body: "0%" gives 1E 00 03 00 02 '0' '%'. The high byte of the length is fixed at zero,
    // so a format here must stay below 255 characters.
    b.insert(b.end(), {0x1E, 0x00, static_cast<uint8_t>(n + 1), 0x00, static_cast<uint8_t>(n)});
    b.insert(b.end(), f, f + n);
  }
  return b;
}

// The closing record: number 0x0A with no body.
const Bytes kFim = {0x0A, 0x00, 0x00, 0x00};

TEST(ExcelFile, ArquivoCriadoEFechadoTemSoComecoFormatosEFim) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("vazio.xls");
  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  ASSERT_EQ(xl.CloseFile(), 0);
  Bytes esperado = ComecoEsperado();
  esperado.insert(esperado.end(), kFim.begin(), kFim.end());
  EXPECT_EQ(ComoBytes(LeArquivo(caminho)), esperado);
  // 27 is the BOF, the format count, 24 format records and the closing record. Other tests use the
  // same number as the size of a file to which nothing was added.
  EXPECT_EQ(LeRegistros(caminho).size(), 27u);
}

// Makes one call for nearly each kind of record and compares the whole file, so an extra, missing
// or reordered record fails as surely as a wrong byte. The records come out in the order of the
// calls.
TEST(ExcelFile, RegistrosDeUmaFolhaPequena) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("pequena.xls");
  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  EXPECT_EQ(xl.SetMargin(ExcelFile::MargemEsquerda, 0.75), 0);
  // The size is stored in twentieths of a point, 10 * 20 = 200 = 0xC8, and the two attributes add
  // up to 0x05.
  EXPECT_EQ(xl.SetFont("Arial", 10, ExcelFile::FonteNegrito + ExcelFile::FonteSublinhado), 0);
  // Columns count from 1 in the call and from 0 in the file. The width is stored in 1/256 of a
  // character: 10 * 256 = 2560 = 0x0A00.
  EXPECT_EQ(xl.SetColumnWidth(1, 1, 10), 0);
  EXPECT_EQ(xl.SetHeader("Relatório"), 0);
  EXPECT_EQ(xl.SetFooter("&P"), 0);
  // The arguments are cell type, font, alignment, hidden/locked flags, row, column, value and
  // format. In the body, row and column become 0 and 0, followed by three attribute bytes: flags
  // 0x00, font plus format 64 + 1 = 0x41, and alignment 0x02. The value 7 takes the last two
  // bytes.
  EXPECT_EQ(xl.WriteValue(0, 64, 2, 0, 1, 1, 7LL, 1), 0);
  EXPECT_EQ(xl.WriteValue(1, 0, 3, 64, 2, 3, 1.5, 2), 0);
  // The text goes in as UTF-8 and is stored with one byte per character, so "Ação" has length 4 in
  // the file although it is six bytes long here.
  EXPECT_EQ(xl.WriteValue(2, 128, 1, 0, 3, 2, std::string("Ação"), 0), 0);
  xl.PrintGridLines(true);
  xl.ProtectSpreadsheet(false);
  EXPECT_EQ(xl.SetDefaultRowHeight(15), 0);
  EXPECT_EQ(xl.SetRowHeight(3, 20), 0);
  // The breaks are given out of order and with a repeat, yet they end up in one record just before
  // the closing one. It holds the count 4 and the zero-based rows in ascending order, 9, 19, 19,
  // 29: the duplicate is kept.
  for (int linha : {30, 10, 20, 20}) EXPECT_EQ(xl.InsertHorizPageBreak(linha), 0);
  ASSERT_EQ(xl.CloseFile(), 0);

  Bytes esperado = ComecoEsperado();
  const Bytes resto = {
      0x26, 0x00, 0x08, 0x00, 0, 0, 0, 0, 0, 0, 0xE8, 0x3F,                 // left margin 0.75
      0x31, 0x00, 0x0A, 0x00, 0xC8, 0x00, 0x05, 0x00, 0x05, 'A', 'r', 'i', 'a', 'l',
      0x24, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x0A,                        // width 2560
      0x14, 0x00, 0x0A, 0x00, 0x09, 'R', 'e', 'l', 'a', 't', 0xF3, 'r', 'i', 'o',
      0x15, 0x00, 0x03, 0x00, 0x02, '&', 'P',
      0x02, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x02, 0x07, 0x00,
      0x03, 0x00, 0x0F, 0x00, 0x01, 0x00, 0x02, 0x00, 0x40, 0x02, 0x03,
      0, 0, 0, 0, 0, 0, 0xF8, 0x3F,
      0x04, 0x00, 0x0C, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x80, 0x01, 0x04,
      'A', 0xE7, 0xE3, 'o',
      0x2B, 0x00, 0x02, 0x00, 0x01, 0x00,                                    // gridlines
      0x12, 0x00, 0x02, 0x00, 0x00, 0x00,                                    // not protected
      0x25, 0x00, 0x02, 0x00, 0x2C, 0x01,                                    // 300 twips
      0x08, 0x00, 0x10, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x90, 0x01,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                        // row 3, 400 twips
      0x1B, 0x00, 0x0A, 0x00, 0x04, 0x00, 0x09, 0x00, 0x13, 0x00, 0x13, 0x00, 0x1D, 0x00,
      0x0A, 0x00, 0x00, 0x00};
  esperado.insert(esperado.end(), resto.begin(), resto.end());
  EXPECT_EQ(ComoBytes(LeArquivo(caminho)), esperado);
}

// Every refused call returns its number and leaves no record behind.
TEST(ExcelFile, ValorQueNaoCabeNaoGravaNada) {
  using F = std::function<int32_t(ExcelFile&)>;
  // One character more than a one-byte length can state.
  const std::string texto256(256, 'x');
  // 256 characters but 512 bytes of UTF-8. Together with the test of 255 accented letters, it
  // shows that the limit counts characters, not input bytes.
  const std::string acentos256 = [] {
    std::string s;
    for (int i = 0; i < 256; ++i) s += "é";
    return s;
  }();
  // Most limits come from the width of the stored field. A column width of 128 would be 128 * 256
  // = 32768, and a height of 1639 would be 1639 * 20 = 32780, both above 32767. Font 64 plus
  // format 200 makes 264, too much for one byte, and 32767.5 rounds to 32768. The codes are 6 for
  // a value that does not fit, 13 for text that is no number, and 5 for a refused argument. An
  // unknown cell type returns 0 and still writes nothing.
  struct Caso {
    const char* nome;
    F chamada;
    int32_t esperado;
  } casos[] = {
      {"texto de 256", [&](ExcelFile& x) { return x.WriteValue(2, 0, 0, 0, 1, 1, texto256); }, 6},
      {"256 acentos", [&](ExcelFile& x) { return x.WriteValue(2, 0, 0, 0, 1, 1, acentos256); }, 6},
      {"linha 0", [](ExcelFile& x) { return x.WriteValue(1, 0, 0, 0, 0, 1, 1.0); }, 6},
      {"coluna 0", [](ExcelFile& x) { return x.WriteValue(1, 0, 0, 0, 1, 0, 1.0); }, 6},
      {"linha 65537", [](ExcelFile& x) { return x.WriteValue(1, 0, 0, 0, 65537, 1, 1.0); }, 6},
      {"oculta 256", [](ExcelFile& x) { return x.WriteValue(1, 0, 0, 256, 1, 1, 1.0); }, 6},
      {"formato+fonte 264", [](ExcelFile& x) { return x.WriteValue(1, 64, 0, 0, 1, 1, 1.0, 200); }, 6},
      {"alinhamento -1", [](ExcelFile& x) { return x.WriteValue(1, 0, -1, 0, 1, 1, 1.0); }, 6},
      {"inteiro 32767,5", [](ExcelFile& x) { return x.WriteValue(0, 0, 0, 0, 1, 1, 32767.5); }, 6},
      {"inteiro 40000", [](ExcelFile& x) { return x.WriteValue(0, 0, 0, 0, 1, 1, std::string("40.000")); }, 6},
      {"inteiro de letras", [](ExcelFile& x) { return x.WriteValue(0, 0, 0, 0, 1, 1, std::string("abc")); }, 13},
      {"número de letras", [](ExcelFile& x) { return x.WriteValue(1, 0, 0, 0, 1, 1, std::string("1,2,3")); }, 13},
      {"número vazio", [](ExcelFile& x) { return x.WriteValue(1, 0, 0, 0, 1, 1, std::string("")); }, 13},
      {"número NaN", [](ExcelFile& x) { return x.WriteValue(1, 0, 0, 0, 1, 1, std::nan("")); }, 6},
      {"tipo 3", [](ExcelFile& x) { return x.WriteValue(3, 0, 0, 0, 1, 1, 1.0); }, 0},
      {"largura 128", [](ExcelFile& x) { return x.SetColumnWidth(1, 1, 128); }, 6},
      {"largura -1", [](ExcelFile& x) { return x.SetColumnWidth(1, 1, -1); }, 6},
      {"coluna inicial 0", [](ExcelFile& x) { return x.SetColumnWidth(0, 1, 10); }, 6},
      {"coluna final 256", [](ExcelFile& x) { return x.SetColumnWidth(1, 256, 10); }, 6},
      {"fonte 1639", [](ExcelFile& x) { return x.SetFont("Arial", 1639, 0); }, 6},
      {"atributos 256", [](ExcelFile& x) { return x.SetFont("Arial", 10, 256); }, 6},
      {"margem 42", [](ExcelFile& x) { return x.SetMargin(42, 1.0); }, 5},
      {"margem infinita", [](ExcelFile& x) { return x.SetMargin(38, INFINITY); }, 6},
      {"altura padrão 1639", [](ExcelFile& x) { return x.SetDefaultRowHeight(1639); }, 6},
      {"altura linha 0", [](ExcelFile& x) { return x.SetRowHeight(0, 10); }, 6},
      {"altura -1", [](ExcelFile& x) { return x.SetRowHeight(1, -1); }, 6},
      {"cabeçalho 256", [&](ExcelFile& x) { return x.SetHeader(texto256); }, 6},
      {"rodapé 256", [&](ExcelFile& x) { return x.SetFooter(texto256); }, 6},
      {"quebra na linha 0", [](ExcelFile& x) { return x.InsertHorizPageBreak(0); }, 6},
      {"senha vazia", [](ExcelFile& x) { return x.SetFilePassword(""); }, 5},
      {"senha de 16", [](ExcelFile& x) { return x.SetFilePassword("1234567890123456"); }, 6},
  };
  PastaTemporaria pasta;
  // Each case gets a new ExcelFile on the same path, so a record left by one case cannot be blamed
  // on another.
  for (const auto& c : casos) {
    const std::string caminho = pasta.Arquivo("recusa.xls");
    ExcelFile xl;
    ASSERT_EQ(xl.CreateFile(caminho), 0);
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which one it was.
    EXPECT_EQ(c.chamada(xl), c.esperado) << c.nome;
    ASSERT_EQ(xl.CloseFile(), 0) << c.nome;
    EXPECT_EQ(LeRegistros(caminho).size(), 27u) << c.nome;
  }
}

// Reads a little-endian 16-bit value. The caller must make sure that i + 1 lies inside the vector.
uint16_t Le16(const Bytes& b, size_t i) { return static_cast<uint16_t>(b[i] | (b[i + 1] << 8)); }

// Copies the bytes instead of casting the pointer, since the value starts at offset 7 of a number
// cell and need not be aligned. This relies on the host storing doubles in the file's byte order,
// low byte first. Eight bytes must be available from i.
double LeDouble(const Bytes& b, size_t i) {
  double d;
  std::memcpy(&d, b.data() + i, 8);
  return d;
}

// The cell records a sequence of calls leaves after the 26 fixed ones.
std::vector<Registro> Celulas(const std::string& caminho) {
  auto r = LeRegistros(caminho);
  // The range below needs the 26 opening records and the closing one; with exactly 27 it yields an
  // empty vector. Whatever else lies between them is returned too, so a margin or a password
  // record would shift the cell indexes.
  EXPECT_GE(r.size(), 27u);
  return std::vector<Registro>(r.begin() + 26, r.end() - 1);
}

// Crosses the point where a signed 16-bit index would turn negative: row 32769 must be stored as
// 32768, bytes 00 80. Each number serves as both row and column, so both fields are covered up to
// 65536, stored as 65535.
TEST(ExcelFile, LinhasEColunasViramIndicesDeZeroSemSalto) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("indices.xls");
  const std::pair<int32_t, uint16_t> casos[] = {
      {1, 0}, {32767, 32766}, {32768, 32767}, {32769, 32768}, {65536, 65535}};
  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  for (const auto& [numero, indice] : casos) {
    ASSERT_EQ(xl.WriteValue(1, 0, 0, 0, numero, numero, 1.0), 0) << numero;
  }
  ASSERT_EQ(xl.CloseFile(), 0);
  const auto cel = Celulas(caminho);
  ASSERT_EQ(cel.size(), std::size(casos));
  for (size_t k = 0; k < cel.size(); ++k) {
    EXPECT_EQ(Le16(cel[k].corpo, 0), casos[k].second);
    EXPECT_EQ(Le16(cel[k].corpo, 2), casos[k].second);
  }
}

// Writes each value into a cell of the requested type and checks both the record chosen and the
// value stored in it.
TEST(ExcelFile, ConverteOValorPeloTipoDaCelula) {
  // The record number tells which alternative of lido applies: 2 (integer) and 3 (number) hold a
  // double, 4 (text) holds a string. The integer record has an unsigned 16-bit field, which is why
  // -5 and true, which counts as -1, move to a number record. "1.234,5" first becomes 1234.5 and
  // then rounds to the even 1234. Text cells use the decimal comma, store the euro sign as 0x80,
  // and get '?' for a character with no single-byte form.
  struct Caso {
    int32_t tipo;
    ValorCelula valor;
    uint16_t registro;
    std::variant<double, std::string> lido;
  } casos[] = {
      {0, 7LL, 2, 7.0},
      {0, 2.5, 2, 2.0},  // halves go to the even neighbour
      {0, 3.5, 2, 4.0},
      {0, std::string("1.234,5"), 2, 1234.0},
      {0, 32767LL, 2, 32767.0},
      {0, -5LL, 3, -5.0},  // negative: a number cell keeps the sign
      {0, true, 3, -1.0},
      {0, ValorCelula{}, 2, 0.0},
      {1, std::string("1.234,56"), 3, 1234.56},
      {1, std::string(" -0,5 "), 3, -0.5},
      {1, std::string("1,5E3"), 3, 1500.0},
      {1, 42LL, 3, 42.0},
      {1, false, 3, 0.0},
      {2, 1234.5, 4, std::string("1234,5")},
      {2, 0.1, 4, std::string("0,1")},
      {2, 1e15, 4, std::string("1E+15")},
      {2, -12LL, 4, std::string("-12")},
      {2, true, 4, std::string("Verdadeiro")},
      {2, ValorCelula{}, 4, std::string("")},
      {2, "Preço €", 4, std::string("Pre\xE7o \x80")},
      {2, std::string("日x"), 4, std::string("?x")},
  };
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("conversoes.xls");
  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  int linha = 1;
  // One row per case keeps the cells in table order, so cell k belongs to case k below.
  for (const auto& c : casos) ASSERT_EQ(xl.WriteValue(c.tipo, 0, 0, 0, linha++, 1, c.valor), 0);
  // A dot is only a thousands separator in the Brazilian form: "1234.56" is
  // no number, never silently 123456.
  EXPECT_EQ(xl.WriteValue(1, 0, 0, 0, linha, 1, std::string("1234.56")), 13);
  ASSERT_EQ(xl.CloseFile(), 0);
  const auto cel = Celulas(caminho);
  // Equal counts also show that the refused call above left no cell.
  ASSERT_EQ(cel.size(), std::size(casos));
  for (size_t k = 0; k < cel.size(); ++k) {
    SCOPED_TRACE(k);
    const auto& r = cel[k];
    // This has to be an ASSERT: std::get throws if the record number does not match the
    // alternative held by the case.
    ASSERT_EQ(r.numero, casos[k].registro);
    if (r.numero == 2) {
      // All cell bodies start with seven bytes: row, column and three attribute bytes. An integer
      // adds two (9), a number eight (15), and a text a length byte plus its characters.
      ASSERT_EQ(r.corpo.size(), 9u);
      EXPECT_EQ(Le16(r.corpo, 7), std::get<double>(casos[k].lido));
    } else if (r.numero == 3) {
      ASSERT_EQ(r.corpo.size(), 15u);
      EXPECT_DOUBLE_EQ(LeDouble(r.corpo, 7), std::get<double>(casos[k].lido));
    } else {
      const auto& texto = std::get<std::string>(casos[k].lido);
      ASSERT_EQ(r.corpo.size(), 8 + texto.size());
      EXPECT_EQ(r.corpo[7], texto.size());
      EXPECT_EQ(std::string(r.corpo.begin() + 8, r.corpo.end()), texto);
    }
  }
}

// The typed cell writers, on the file or into blocks added to it later,
// give WriteValue's records byte for byte, also where a cell leaves the
// short road (a converted text, a value refused, a password) and across the
// buffer's trips to the file.
TEST(ExcelFile, CelulasTipadasSaoOsRegistrosDoWriteValue) {
  PastaTemporaria pasta;
  // Checks and packs the attribute bytes once, so that many cells can share them. The result is
  // empty when a byte would leave the range 0 to 255, as with alignment 256, flags of -1, or a
  // font and format whose sum is too large.
  const auto a = ExcelFile::Atributos(ExcelFile::Fonte2, 123, ExcelFile::CelulaTravada);
  ASSERT_TRUE(a.has_value());
  EXPECT_FALSE(ExcelFile::Atributos(ExcelFile::Fonte4, 0, 0, 64).has_value());
  EXPECT_FALSE(ExcelFile::Atributos(0, 256, 0).has_value());
  EXPECT_FALSE(ExcelFile::Atributos(0, 0, -1).has_value());
  const std::string longo(256, 'x');
  const std::string cabe(255, 'y');
  // Builds n characters that take 2n bytes in UTF-8, to tell a limit on characters from a limit on
  // bytes.
  auto acentos = [](int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += "ã";
    return r;
  };
  for (const bool senha : {false, true}) {
    SCOPED_TRACE(senha);
    const std::string tipado = pasta.Arquivo(senha ? "tp.xls" : "t.xls");
    const std::string blocos = pasta.Arquivo(senha ? "bp.xls" : "b.xls");
    const std::string geral = pasta.Arquivo(senha ? "gp.xls" : "g.xls");
    // The same cells go through three routes: xt takes the typed calls directly, xb receives
    // filled blocks, and xg uses WriteValue and serves as the reference.
    ExcelFile xt, xb, xg;
    for (ExcelFile* x : {&xt, &xb, &xg}) {
      ASSERT_EQ(x->CreateFile(x == &xt ? tipado : x == &xb ? blocos : geral), 0);
      if (senha) {
        ASSERT_EQ(x->SetFilePassword("Sigilo"), 0);
      }
    }
    // A small block (through the buffer) and a large one (straight to the
    // file).
    ExcelFile::BlocoCelulas pequeno, grande;
    pequeno.Prepara(16);
    // About 700 kB of cells: the buffer goes to the file a few times.
    for (int linha = 1; linha <= 12000; ++linha) {
      const double v = linha * -0.37;
      // Every seventh row carries accented letters, so texts that need converting are mixed with
      // plain ASCII ones.
      const std::string t = linha % 7 == 0 ? "Ação " + std::to_string(linha) : "PETR4 " + std::to_string(linha);
      // Rows 1 to 100 go to the small block and the rest to the large one. Appending them in that
      // order later reproduces the sequence of records in xg.
      ExcelFile::BlocoCelulas& b = linha <= 100 ? pequeno : grande;
      ASSERT_EQ(xt.GravaCelulaNumero(linha, 1, *a, v), 0);
      ASSERT_EQ(b.GravaCelulaNumero(linha, 1, *a, v), 0);
      ASSERT_EQ(xg.WriteValue(ExcelFile::CelulaNumero, ExcelFile::Fonte2, 123, ExcelFile::CelulaTravada, linha, 1, v),
                0);
      ASSERT_EQ(xt.GravaCelulaTexto(linha, 2, *a, t), 0);
      ASSERT_EQ(b.GravaCelulaTexto(linha, 2, *a, t), 0);
      ASSERT_EQ(xg.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte2, 123, ExcelFile::CelulaTravada, linha, 2, t),
                0);
    }
    // Records follow the order of the calls, so an extra cell has to be added to all three files
    // at the same point or the comparison below fails. 255 characters is the longest text that
    // fits.
    ASSERT_EQ(xt.GravaCelulaTexto(1, 3, *a, cabe), 0);
    ASSERT_EQ(grande.GravaCelulaTexto(1, 3, *a, cabe), 0);
    ASSERT_EQ(xg.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte2, 123, ExcelFile::CelulaTravada, 1, 3, cabe), 0);
    // 400 bytes of UTF-8, 200 in the file.
    ASSERT_EQ(xt.GravaCelulaTexto(2, 3, *a, acentos(200)), 0);
    ASSERT_EQ(grande.GravaCelulaTexto(2, 3, *a, acentos(200)), 0);
    ASSERT_EQ(xg.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte2, 123, ExcelFile::CelulaTravada, 2, 3, acentos(200)),
              0);
    // The last row that fits, stored as 65535 = FF FF, and a column whose index 255 fills the low
    // byte.
    ASSERT_EQ(xt.GravaCelulaNumero(65536, 256, *a, 0.0), 0);
    ASSERT_EQ(grande.GravaCelulaNumero(65536, 256, *a, 0.0), 0);
    ASSERT_EQ(xg.WriteValue(ExcelFile::CelulaNumero, ExcelFile::Fonte2, 123, ExcelFile::CelulaTravada, 65536, 256, 0.0),
              0);
    // Refused, and nothing written.
    EXPECT_EQ(xt.GravaCelulaTexto(1, 4, *a, longo), ExcelFile::ErroEstouro);
    // The refused calls have no counterpart on xg. If one of them wrote even a byte, the file
    // comparisons below would differ.
    EXPECT_EQ(xt.GravaCelulaNumero(0, 1, *a, 1.0), ExcelFile::ErroEstouro);
    EXPECT_EQ(xt.GravaCelulaNumero(1, 65537, *a, 1.0), ExcelFile::ErroEstouro);
    EXPECT_EQ(xt.GravaCelulaTexto(-3, 1, *a, "x"), ExcelFile::ErroEstouro);
    EXPECT_EQ(xt.GravaCelulaNumero(1, 1, *a, std::nan("")), ExcelFile::ErroEstouro);
    EXPECT_EQ(xt.GravaCelulaNumero(1, 1, *a, HUGE_VAL), ExcelFile::ErroEstouro);
    EXPECT_EQ(grande.GravaCelulaTexto(1, 4, *a, longo), ExcelFile::ErroEstouro);
    EXPECT_EQ(grande.GravaCelulaTexto(1, 4, *a, acentos(256)), ExcelFile::ErroEstouro);
    EXPECT_EQ(grande.GravaCelulaNumero(0, 1, *a, 1.0), ExcelFile::ErroEstouro);
    EXPECT_EQ(grande.GravaCelulaTexto(1, 65537, *a, "x"), ExcelFile::ErroEstouro);
    EXPECT_EQ(grande.GravaCelulaNumero(1, 1, *a, -HUGE_VAL), ExcelFile::ErroEstouro);
    // Both blocks are appended once they are complete, the small one first, to match the row order
    // of the other two files.
    ASSERT_EQ(xb.AcrescentaBloco(pequeno), 0);
    ASSERT_EQ(xb.AcrescentaBloco(grande), 0);
    for (ExcelFile* x : {&xt, &xb, &xg}) ASSERT_EQ(x->CloseFile(), 0);
    EXPECT_EQ(LeArquivo(tipado), LeArquivo(geral));
    EXPECT_EQ(LeArquivo(blocos), LeArquivo(geral));
    EXPECT_EQ(xb.AcrescentaBloco(pequeno), ExcelFile::ErroSemArquivo);
    // 12000 rows with two cells each plus the three extra cells make 24003 records, on top of the
    // 27 fixed ones. The password adds one record of its own.
    EXPECT_EQ(LeRegistros(tipado).size(), 27u + 24003u + (senha ? 1 : 0));
    // After the file is closed there is none to write to.
    EXPECT_EQ(xt.GravaCelulaNumero(1, 1, *a, 1.0), ExcelFile::ErroSemArquivo);
    EXPECT_EQ(xt.GravaCelulaTexto(1, 1, *a, "x"), ExcelFile::ErroSemArquivo);
  }
  // One cell read back by hand: row and column from zero, the attribute
  // bytes, the double as it lies in memory.
  const std::string um = pasta.Arquivo("um.xls");
  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(um), 0);
  ASSERT_EQ(xl.GravaCelulaNumero(300, 2, *a, -1234.56), 0);
  ASSERT_EQ(xl.GravaCelulaTexto(301, 3, *a, "Não"), 0);
  ASSERT_EQ(xl.CloseFile(), 0);
  const auto cel = Celulas(um);
  ASSERT_EQ(cel.size(), 2u);
  EXPECT_EQ(cel[0].numero, 3);
  // Row 300 becomes 299 = 0x012B, stored as 2B 01, and column 2 becomes 1. Then come flags 64,
  // font plus format 64, alignment 123 and the eight bytes of -1234.56, low byte first.
  EXPECT_EQ(cel[0].corpo, (Bytes{0x2B, 0x01, 0x01, 0x00, 64, 64, 123, 0x0A, 0xD7, 0xA3, 0x70, 0x3D, 0x4A, 0x93, 0xC0}));
  EXPECT_EQ(cel[1].numero, 4);
  // The length byte is 3 although "Não" is four bytes of UTF-8; the accented letter is stored as
  // the single byte 0xE3.
  EXPECT_EQ(cel[1].corpo, (Bytes{0x2C, 0x01, 0x02, 0x00, 64, 64, 123, 3, 'N', 0xE3, 'o'}));
}

// The accepted side of the text limit: 510 bytes of UTF-8 become 255 stored bytes. With seven
// bytes of position and attributes and one of length, the body has 263.
TEST(ExcelFile, TextoDe255CaracteresCabe) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("longo.xls");
  std::string texto;
  for (int i = 0; i < 255; ++i) texto += "ã";
  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  ASSERT_EQ(xl.WriteValue(2, 0, 0, 0, 1, 1, texto), 0);
  ASSERT_EQ(xl.CloseFile(), 0);
  const auto cel = Celulas(caminho);
  ASSERT_EQ(cel.size(), 1u);
  EXPECT_EQ(cel[0].corpo.size(), 263u);
  EXPECT_EQ(cel[0].corpo[7], 255);
  EXPECT_EQ(cel[0].corpo[8], 0xE3);
}

// Sorts the names because directory_iterator gives no fixed order. It lists files and folders of
// that level without entering the folders.
std::vector<std::string> ArquivosDa(const std::string& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : std::filesystem::directory_iterator(pasta)) {
    nomes.push_back(e.path().filename().string());
  }
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// Follows one object through never created, open, closed and open again. Closing an object that
// was never created returns 0, while closing a second time returns ErroSemArquivo.
TEST(ExcelFile, CicloDeVida) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("ciclo.xls");
  {
    ExcelFile xl;
    EXPECT_EQ(xl.WriteValue(1, 0, 0, 0, 1, 1, 1.0), ExcelFile::ErroSemArquivo);
    EXPECT_EQ(xl.SetHeader("x"), ExcelFile::ErroSemArquivo);
    EXPECT_EQ(xl.InsertHorizPageBreak(2), ExcelFile::ErroSemArquivo);
    EXPECT_EQ(xl.CloseFile(), 0);  // never created: nothing to do
    EXPECT_FALSE(std::filesystem::exists(caminho));
  }
  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  ASSERT_EQ(xl.CloseFile(), 0);
  // A copy of the finished file. PrintGridLines is called without a result to check, so comparing
  // with this copy is how the test sees that it wrote nothing after the close.
  const std::string fechado = LeArquivo(caminho);
  EXPECT_EQ(xl.WriteValue(1, 0, 0, 0, 1, 1, 1.0), ExcelFile::ErroSemArquivo);
  EXPECT_EQ(xl.SetFont("Arial", 10, 0), ExcelFile::ErroSemArquivo);
  xl.PrintGridLines(true);
  EXPECT_EQ(xl.CloseFile(), ExcelFile::ErroSemArquivo);
  EXPECT_EQ(LeArquivo(caminho), fechado);

  // The same instance may start another file.
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  ASSERT_EQ(xl.WriteValue(2, 0, 0, 0, 1, 1, std::string("outro")), 0);
  ASSERT_EQ(xl.CloseFile(), 0);
  EXPECT_EQ(Celulas(caminho).size(), 1u);
}

TEST(ExcelFile, SubstituiOArquivoAntigoSoAoFechar) {
  PastaTemporaria pasta;
  // A folder of its own, so that the listings below contain nothing but what the writer puts next
  // to its target.
  const std::string dir = pasta.Arquivo("Planilhas");
  std::filesystem::create_directories(dir);
  const std::string caminho = dir + "/relatorio.xls";
  teste::GravaArquivo(caminho, "antigo");
  {
    ExcelFile xl;
    ASSERT_EQ(xl.CreateFile(caminho), 0);
    ASSERT_EQ(xl.WriteValue(1, 0, 0, 0, 1, 1, 1.0), 0);
    // The new content must be kept elsewhere while the file is open, so a reader still finds the
    // old one complete.
    EXPECT_EQ(LeArquivo(caminho), "antigo");
    // Dropped without CloseFile: the old file stays and nothing is left over.
  }
  EXPECT_EQ(LeArquivo(caminho), "antigo");
  EXPECT_EQ(ArquivosDa(dir), std::vector<std::string>{"relatorio.xls"});

  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  // Enough cells to pass through the write buffer several times.
  for (int linha = 1; linha <= 60000; ++linha) {
    // A number record takes 4 + 15 = 19 bytes, so 60000 rows make about 1.1 MB.
    ASSERT_EQ(xl.WriteValue(1, 0, 0, 0, linha, 1, linha * 0.5), 0);
  }
  EXPECT_EQ(LeArquivo(caminho), "antigo");
  ASSERT_EQ(xl.CloseFile(), 0);
  EXPECT_EQ(ArquivosDa(dir), std::vector<std::string>{"relatorio.xls"});
  const auto cel = Celulas(caminho);
  ASSERT_EQ(cel.size(), 60000u);
  // The last row holds 60000 * 0.5 = 30000, which shows that the end of the data reached the file.
  EXPECT_EQ(LeDouble(cel.back().corpo, 7), 30000.0);
}

// A failed CreateFile differs from none at all: the first CloseFile afterwards still reports an
// error, and only the next one answers ErroSemArquivo.
TEST(ExcelFile, PastaInexistenteFalhaSemDeixarArquivo) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("nao/existe/x.xls");
  ExcelFile xl;
  EXPECT_EQ(xl.CreateFile(caminho), ExcelFile::ErroCaminho);
  EXPECT_EQ(xl.WriteValue(1, 0, 0, 0, 1, 1, 1.0), ExcelFile::ErroSemArquivo);
  EXPECT_NE(xl.CloseFile(), 0);
  EXPECT_FALSE(std::filesystem::exists(caminho));
  EXPECT_EQ(xl.CloseFile(), ExcelFile::ErroSemArquivo);
}

// The target is a folder that is not empty, so no file can take its place. CreateFile still
// succeeds because the target is not touched until CloseFile, which is where the error appears.
TEST(ExcelFile, AlvoQueNaoPodeSerSubstituidoFalhaNoFechamento) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("pasta.xls");
  std::filesystem::create_directories(caminho + "/dentro");
  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  EXPECT_NE(xl.CloseFile(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(caminho + "/dentro"));
  EXPECT_EQ(ArquivosDa(pasta.Caminho()).size(), 3u);  // home, run, pasta.xls: no leftover
}

// Key, verifier and obfuscation array of a password, as a workbook saved by
// the spreadsheet program itself carries them, and a body span of that
// workbook.
TEST(OfuscacaoXor, ValoresConhecidos) {
  // The passwords range from 1 to 15 characters, the shortest and the longest accepted.
  const struct {
    const char* senha;
    uint16_t chave, verificador;
  } casos[] = {{"123456789012345", 0x8265, 0x9EB1}, {"Test1234", 0xF7FF, 0xEC87},
               {"a", 0x9D77, 0xCE88},               {"abc", 0x514A, 0xCC1A},
               {"password1", 0x0EC7, 0xE1AE}};
  for (const auto& c : casos) {
    const auto k = PreparaChaveXor(c.senha);
    ASSERT_TRUE(k) << c.senha;
    EXPECT_EQ(k->Chave, c.chave) << c.senha;
    EXPECT_EQ(k->Verificador, c.verificador) << c.senha;
  }
  const auto k = PreparaChaveXor("123456789012345");
  const std::array<uint8_t, 16> matriz = {0x51, 0xC2, 0x59, 0xDA, 0x41, 0xD2, 0x49, 0xEA,
                                          0x71, 0xCA, 0x51, 0xC2, 0x59, 0xDA, 0x41, 0xE4};
  EXPECT_EQ(k->Matriz, matriz);

  // The position picks the starting byte of the 16-byte array. From 13, the first byte is 0x00 xor
  // 0xDA, rotated right by three bits, which gives 0x5B. The fourth byte has wrapped round to
  // index 0 and turns 0x51 into 0x2A.
  uint8_t dados[] = {0x00, 0x00, 0x03, 0x00, '4', '2', '0'};
  const uint8_t cifrado[] = {0x5B, 0x28, 0xFC, 0x2A, 0xDE, 0x6D, 0x5D};
  OfuscaXor(k->Matriz, 13, dados, sizeof dados);
  EXPECT_EQ(0, std::memcmp(dados, cifrado, sizeof dados));
  // Undoing needs the same array and the same position; a different start would pair the bytes
  // with the wrong key bytes.
  DesfazXor(k->Matriz, 13, dados, sizeof dados);
  // The literal is split because "\0420" would be read as the octal escape \042 followed by '0'.
  // memcmp is used since the data contains zero bytes.
  EXPECT_EQ(0, std::memcmp(dados, "\0\0\3\0"
                                  "420",
                           sizeof dados));

  EXPECT_FALSE(PreparaChaveXor(""));
  EXPECT_FALSE(PreparaChaveXor("1234567890123456"));
}

// Writes the same sheet twice, the second time with a password right after
// CreateFile, and restores every body after the password record.
TEST(ExcelFile, SenhaOfuscaOsRegistrosSeguintes) {
  PastaTemporaria pasta;
  // Both files must get exactly the same calls, because their records are compared one by one
  // later. The row modulo 3 selects the cell type, and type 2 receives text.
  auto escreve = [](ExcelFile& xl) {
    xl.SetMargin(ExcelFile::MargemSuperior, 1.25);
    xl.SetFont("Courier New", 9, ExcelFile::FonteItalico);
    xl.SetHeader("Cabeçalho");
    for (int linha = 1; linha <= 40; ++linha) {
      xl.WriteValue(linha % 3, 0, 0, 0, linha, linha % 5 + 1,
                    linha % 3 == 2 ? ValorCelula(std::string("texto ") + std::to_string(linha))
                                   : ValorCelula(linha * 1.5));
    }
    xl.InsertHorizPageBreak(20);
  };
  const std::string simples = pasta.Arquivo("simples.xls");
  const std::string protegido = pasta.Arquivo("protegido.xls");
  {
    ExcelFile xl;
    ASSERT_EQ(xl.CreateFile(simples), 0);
    escreve(xl);
    ASSERT_EQ(xl.CloseFile(), 0);
  }
  {
    ExcelFile xl;
    ASSERT_EQ(xl.CreateFile(protegido), 0);
    ASSERT_EQ(xl.SetFilePassword("Sigilo"), 0);
    // A second password is refused and the first stays in force, as the key check and the decoding
    // below confirm.
    EXPECT_EQ(xl.SetFilePassword("Outra"), ExcelFile::ErroArgumento);
    escreve(xl);
    ASSERT_EQ(xl.CloseFile(), 0);
  }
  const auto a = LeRegistros(simples);
  auto b = LeRegistros(protegido);
  ASSERT_EQ(b.size(), a.size() + 1);
  const auto chave = PreparaChaveXor("Sigilo");
  // Index 26 is the place right after the fixed opening. The body holds the key and then the
  // verifier, each low byte first.
  const Registro& senha = b[26];
  EXPECT_EQ(senha.numero, 0x2F);
  EXPECT_EQ(senha.corpo, (Bytes{static_cast<uint8_t>(chave->Chave & 0xFF),
                                static_cast<uint8_t>(chave->Chave >> 8),
                                static_cast<uint8_t>(chave->Verificador & 0xFF),
                                static_cast<uint8_t>(chave->Verificador >> 8)}));
  int diferentes = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    // Up to index 25 both files line up; from there the password record shifts the protected one
    // by one. The record is copied because DesfazXor changes the body in place.
    Registro r = b[k < 26 ? k : k + 1];
    ASSERT_EQ(r.numero, a[k].numero) << k;
    // Records before the password record stay plain, so decoding them would spoil them.
    if (k >= 26) {
      diferentes += r.corpo != a[k].corpo;
      // The starting position is the offset just after the body: header offset plus 4 plus the
      // body length. Using the start of the body instead would pick wrong key bytes unless the
      // length is a multiple of 16.
      DesfazXor(chave->Matriz, r.posicao + 4 + r.corpo.size(), r.corpo.data(), r.corpo.size());
    }
    EXPECT_EQ(r.corpo, a[k].corpo) << k;
  }
  // Forty cells, the margin, the font, the header and the page break make 44 bodies that can
  // change; the closing record is empty. More than 40 must differ, so a password that leaves the
  // content readable fails here.
  EXPECT_GT(diferentes, 40);
}

// ---------------------------------------------------------------------------
// Read back by SheetJS, an independent reader, through Node.js.

constexpr const char* kFormatos[24] = {
    "General", "0", "0.00", "#,##0", "#,##0.00",
    R"(#,##0\ "$";\-#,##0\ "$")",
    R"(#,##0\ "$";[Red]\-#,##0\ "$")",
    R"(#,##0.00\ "$";\-#,##0.00\ "$")",
    R"(#,##0.00\ "$";[Red]\-#,##0.00\ "$")",
    "0%", "0.00%", "0.00E+00", "dd/mm/yy",
    R"(dd/\ mmm\ yy)", R"(dd/\ mmm)", R"(mmm\ yy)",
    R"(h:mm\ AM/PM)", R"(h:mm:ss\ AM/PM)", "hh:mm", "hh:mm:ss",
    R"(dd/mm/yy\ hh:mm)", "##0.0E+0", "mm:ss", "@"};

// What SheetJS should report for one cell. The type decides whether the number or the text is
// compared, and formato is an index into kFormatos.
struct Esperada {
  char tipo;  // 'n' or 's'
  double numero = 0;
  std::string texto;
  int formato = 0;
};

TEST(ExcelFile, SheetJSLeCadaCelulaDeVolta) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("completa.xls");
  std::map<std::pair<int, int>, Esperada> esperado;  // zero-based row, column

  const char* letras[] = {"á", "é", "í", "ó", "ú", "ç", "ã", "õ", "â", "ê",
                          "ô", "À", "É", "Ç", "€", "Š", " ", "a", "Z", "9"};
  // Builds a label of the full 255 characters. The step 7 shares no factor with 20, so the label
  // runs through all the letters, and the seed shifts the start: seed 1 begins with é, â, Š.
  auto rotulo = [&](int semente) {
    std::string s;
    for (int i = 0; i < 255; ++i) s += letras[(semente + i * 7) % 20];
    return s;
  };

  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  for (int m = ExcelFile::MargemEsquerda; m <= ExcelFile::MargemInferior; ++m) {
    // The margin numbers run from 38 to 41, so the values are 0.25, 0.5, 0.75 and 1.0. Being all
    // different, they would reveal two margins swapped when read back.
    ASSERT_EQ(xl.SetMargin(m, 0.25 * (m - 37)), 0);
  }
  ASSERT_EQ(xl.SetFont("Arial", 10, ExcelFile::FonteNegrito), 0);
  ASSERT_EQ(xl.SetFont("Times New Roman", 12, ExcelFile::FonteItalico), 0);
  ASSERT_EQ(xl.SetFont("Courier New", 8, 0), 0);
  ASSERT_EQ(xl.SetFont("Verdana", 14, ExcelFile::FonteSublinhado + ExcelFile::FonteRiscado), 0);
  ASSERT_EQ(xl.SetColumnWidth(1, 1, 12), 0);
  ASSERT_EQ(xl.SetColumnWidth(2, 6, 40), 0);
  ASSERT_EQ(xl.SetHeader("&CRelatório de operações"), 0);
  ASSERT_EQ(xl.SetFooter("Página &P"), 0);
  for (int linha = 1; linha <= 150; ++linha) {
    // Runs through the four fonts defined above as 0, 64, 128 and 192. The largest sum with a
    // format is 192 + 23 = 215, which still fits the shared byte.
    const int fonte = (linha % 4) * 64;
    const int alinha = linha % 5 + (linha % 2 ? 8 : 64);
    const int formato = linha % 24;
    const int r = linha - 1;
    // Stays inside the integer range: row 150 gives 31650.
    ASSERT_EQ(xl.WriteValue(0, fonte, alinha, 0, linha, 1, (linha * 211LL) % 32768, formato), 0);
    esperado[{r, 0}] = {'n', static_cast<double>((linha * 211LL) % 32768), "", formato};
    // The small last term fills the low bits of the double, so a loss of precision would show in
    // the exact comparison. The value is negative up to row 40.
    const double d = linha * 1.25 - 50.125 + linha * 1e-9;
    ASSERT_EQ(xl.WriteValue(1, fonte, alinha, 64, linha, 2, d, formato), 0);
    esperado[{r, 1}] = {'n', d, "", formato};
    // The same number in Brazilian form and in C form: row 7 gives "7.107,7" and "7107.7". The
    // middle group runs from 101 to 250, so it keeps its three digits.
    const std::string local = std::to_string(linha) + "." + std::to_string(100 + linha) + "," +
                              std::to_string(linha % 100);
    const std::string formaC = std::to_string(linha) + std::to_string(100 + linha) + "." +
                               std::to_string(linha % 100);
    double lido = 0;
    // from_chars ignores the locale and gives the nearest double, so the expected value does not
    // depend on the parser under test.
    std::from_chars(formaC.data(), formaC.data() + formaC.size(), lido);
    ASSERT_EQ(xl.WriteValue(1, fonte, alinha, 0, linha, 3, local, formato), 0) << local;
    esperado[{r, 2}] = {'n', lido, "", formato};
    const std::string texto = rotulo(linha);
    ASSERT_EQ(xl.WriteValue(2, fonte, alinha, 128, linha, 4, texto, formato), 0);
    esperado[{r, 3}] = {'s', 0, texto, formato};
    // A negative value in an integer cell is stored as a number record and must read back with its
    // sign.
    ASSERT_EQ(xl.WriteValue(0, fonte, alinha, 0, linha, 5, -static_cast<long long>(linha), 0), 0);
    esperado[{r, 4}] = {'n', -static_cast<double>(linha), "", 0};
    ASSERT_EQ(xl.WriteValue(2, 0, 0, 0, linha, 6, "Código " + std::to_string(linha), 23), 0);
    esperado[{r, 5}] = {'s', 0, "Código " + std::to_string(linha), 23};
    if (linha % 50 == 0) {
      ASSERT_EQ(xl.InsertHorizPageBreak(linha + 1), 0);
    }
    if (linha % 10 == 0) {
      ASSERT_EQ(xl.SetRowHeight(linha, 18), 0);
    }
  }
  // A lone cell far from the others: row index 39999 would be negative in a signed 16-bit field.
  ASSERT_EQ(xl.WriteValue(1, 0, 0, 0, 40000, 200, 3.25, 2), 0);
  esperado[{39999, 199}] = {'n', 3.25, "", 2};
  // An empty text is still a cell of its own and must come back as an empty string, not be
  // missing.
  ASSERT_EQ(xl.WriteValue(2, 0, 0, 0, 40001, 1, std::string(""), 0), 0);
  esperado[{40000, 0}] = {'s', 0, "", 0};
  xl.PrintGridLines(false);
  xl.ProtectSpreadsheet(true);
  ASSERT_EQ(xl.SetDefaultRowHeight(13), 0);
  ASSERT_EQ(xl.CloseFile(), 0);

  const auto leitura = LeComSheetJS(caminho);
  ASSERT_TRUE(leitura);
  ASSERT_TRUE(leitura->erro.isEmpty()) << leitura->erro.toStdString();
  EXPECT_TRUE(leitura->avisos.isEmpty())
      << QJsonDocument(leitura->avisos).toJson().toStdString();
  // 150 rows of six cells plus two extra ones make 902. The equal count, together with the lookup
  // of each position, guards against both missing and unexpected cells.
  ASSERT_EQ(leitura->celulas.size(), esperado.size());
  for (const QJsonObject& c : leitura->celulas) {
    const std::pair<int, int> pos{c["r"].toInt(), c["c"].toInt()};
    SCOPED_TRACE(testing::Message() << "linha " << pos.first << " coluna " << pos.second);
    const auto it = esperado.find(pos);
    ASSERT_NE(it, esperado.end());
    const Esperada& e = it->second;
    ASSERT_EQ(c["t"].toString().toStdString(), std::string(1, e.tipo));
    // Compared without tolerance: the eight stored bytes should come back as the very same double.
    if (e.tipo == 'n') EXPECT_EQ(c["v"].toDouble(), e.numero);
    else EXPECT_EQ(c["v"].toString().toStdString(), e.texto);
    EXPECT_EQ(c["z"].toString().toStdString(), kFormatos[e.formato]);
  }
  const QJsonObject margens = leitura->folha["margens"].toObject();
  EXPECT_EQ(margens["left"].toDouble(), 0.25);
  EXPECT_EQ(margens["right"].toDouble(), 0.5);
  EXPECT_EQ(margens["top"].toDouble(), 0.75);
  EXPECT_EQ(margens["bottom"].toDouble(), 1.0);
  EXPECT_EQ(leitura->folha["protegida"].toBool(), true);
}

// SheetJS checks the password against the verifier before anything else.
TEST(ExcelFile, SheetJSConfereOVerificadorDaSenha) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("senha.xls");
  ExcelFile xl;
  ASSERT_EQ(xl.CreateFile(caminho), 0);
  ASSERT_EQ(xl.SetFilePassword("Bolsa2026"), 0);
  ASSERT_EQ(xl.WriteValue(1, 0, 0, 0, 1, 1, 1.5), 0);
  ASSERT_EQ(xl.CloseFile(), 0);

  const auto sem = LeComSheetJS(caminho);
  ASSERT_TRUE(sem);
  EXPECT_EQ(sem->erro, "File is password-protected");
  // Differs from the right password in its last digit alone.
  const auto errada = LeComSheetJS(caminho, "Bolsa2025");
  ASSERT_TRUE(errada);
  EXPECT_EQ(errada->erro, "Password is incorrect");
  const auto certa = LeComSheetJS(caminho, "Bolsa2026");
  ASSERT_TRUE(certa);
  // Checks just the verdict on the password. Another error text, or none, passes too, so this test
  // says nothing about the cells being readable.
  EXPECT_NE(certa->erro, "Password is incorrect");
}

}  // namespace
}  // namespace qv
