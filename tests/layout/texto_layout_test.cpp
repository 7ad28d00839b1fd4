/*
 * Exercises the layout text format, a scrambled version token, a separator and a Base64 body of
 * key=value items, in both directions. Text made by the writer, or put together by hand with
 * Envelope, goes through LeLayout, which yields either a layout or a reason for refusal; a
 * LeitorLayout then looks keys up and converts their values. Lookup and conversion are also tested
 * directly, on items split by ItensDoCorpo and on single values. The last tests cover cutting a
 * text into 101 pieces and reading randomly damaged layouts.
 */
#include "layout/texto_layout.h"

#include "common/base64.h"
#include "common/embaralha.h"

#include <gtest/gtest.h>

#include <random>

namespace qv {
namespace {

// The separator is U+00A0, two bytes in UTF-8. Join it to other text with +: written inside one
// literal, the hex escape would swallow hex digits that follow it, such as the C of "CorretF".
const std::string A0 = "\xC2\xA0";

// A layout text made by hand from its format: any token, any body.
std::string Envelope(std::string_view versao, std::string_view corpo) {
  // Only the token is scrambled and only the body is Base64; the separator between them stays raw.
  return Embaralha(versao) + A0 + CodificaBase64(corpo);
}

TEST(TextoLayout, IdaEVoltaIdenticaByteAByte) {
  EscritorLayout e;
  e.Numero("CorretF=", 0.5);
  e.Numero("CorretP=", -1234567.125);
  e.Numero("Grande=", 1e20);
  e.Inteiro("MComp(0)=", -2);
  e.Flag("Strat=", true);
  e.Flag("booStop=", false);
  e.Texto("Vazio=", "");
  e.Texto("Com igual=", "a=b=c");
  e.Texto("Linhas=", "QUJD\r\nREVG\r\n");
  e.Texto("Acentos=", "Estocástico Lento ç");
  // The writer drops a separator found inside a value, so this reads back as "xStrat=False" and
  // the real Strat= stays True.
  e.Texto("Injecao=", "x" + A0 + "Strat=False");
  const std::string texto = e.TextoFinal();

  const ResultadoLeituraLayout lido = LeLayout(texto);
  ASSERT_TRUE(lido.layout);
  EXPECT_EQ(lido.layout->versao, "V3.3.00");
  EXPECT_EQ(lido.layout->classe, ClasseVersaoLayout::Atual);
  // Writing the items just read must give the same bytes, so neither order nor number formatting
  // may change on the way.
  EXPECT_EQ(EscreveLayout(lido.layout->itens), texto);

  const LeitorLayout l(*lido.layout);
  EXPECT_EQ(l.Texto("CorretF="), "0,5") << "a decimal comma whatever the machine's locale";
  EXPECT_DOUBLE_EQ(l.Numero("CorretF="), 0.5);
  EXPECT_DOUBLE_EQ(l.Numero("CorretP="), -1234567.125);
  EXPECT_DOUBLE_EQ(l.Numero("Grande="), 1e20);
  EXPECT_EQ(l.Inteiro16("MComp(0)="), -2);
  EXPECT_TRUE(l.Flag("Strat=")) << "a separator inside a value does not make a key";
  EXPECT_EQ(l.Texto("Injecao="), "xStrat=False");
  EXPECT_EQ(l.Texto("Com igual="), "a=b=c");
  EXPECT_EQ(l.Texto("Linhas="), "QUJD\r\nREVG\r\n");
  EXPECT_EQ(l.Texto("Acentos="), "Estocástico Lento ç");
  EXPECT_TRUE(l.Tem("Vazio="));
  EXPECT_FALSE(l.Tem("Ausente="));
}

TEST(TextoLayout, ClassesDeVersao) {
  const std::string corpo = A0 + "CorretF=0,5" + A0;
  struct Caso {
    std::string versao;
    std::optional<ClasseVersaoLayout> classe;  // nothing: refused
    // Compared only when classe is empty; accepted versions leave it at its default.
    MotivoRecusa motivo;
  };
  // Tokens are matched whole, not by range: V3.2.00 lies between two accepted versions and is
  // still refused, as are a lower-case v and a trailing blank. V2.1.50 and V2.1.60 stand on either
  // side of the too-old limit.
  const Caso casos[] = {
      {"V1.0.00", {}, MotivoRecusa::VersaoAntiga},
      {"V1.0.90", {}, MotivoRecusa::VersaoAntiga},
      {"V2.1.50", {}, MotivoRecusa::VersaoAntiga},
      {"V2.1.60", ClasseVersaoLayout::ChavesAntigas, {}},
      {"V2.1.94", ClasseVersaoLayout::ChavesAntigas, {}},
      {"V3.0.00", ClasseVersaoLayout::ChavesAntigas, {}},
      {"V3.1.00", ClasseVersaoLayout::ChavesEstudos, {}},
      {"V3.3.00", ClasseVersaoLayout::Atual, {}},
      {"V3.2.00", {}, MotivoRecusa::TokenDesconhecido},
      {"v3.3.00", {}, MotivoRecusa::TokenDesconhecido},
      {"V3.3.00 ", {}, MotivoRecusa::TokenDesconhecido},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.versao);
    const ResultadoLeituraLayout r = LeLayout(Envelope(c.versao, corpo));
    // Must stop the case on a mismatch, because the lines below dereference the layout.
    ASSERT_EQ(r.layout.has_value(), c.classe.has_value());
    if (c.classe) {
      EXPECT_EQ(r.layout->classe, *c.classe);
      EXPECT_EQ(r.layout->versao, c.versao);
      EXPECT_DOUBLE_EQ(LeitorLayout(*r.layout).Numero("CorretF="), 0.5);
    } else {
      EXPECT_EQ(r.recusa.motivo, c.motivo);
    }
  }
}

TEST(TextoLayout, TextosMalFormados) {
  // A valid body, so that in the cases using it the refusal can come only from the token or the
  // separator.
  const std::string bom = A0 + "Txt=1" + A0;
  struct Caso {
    const char* nome;
    std::string texto;
  };
  const Caso casos[] = {
      {"vazio", ""},
      {"sem separador", Embaralha("V3.3.00") + CodificaBase64(bom)},
      {"token vazio", A0 + CodificaBase64(bom)},
      {"token em claro", "V3.3.00" + A0 + CodificaBase64(bom)},
      {"lixo", "\x01\x02\xFF"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const ResultadoLeituraLayout r = LeLayout(c.texto);
    EXPECT_FALSE(r.layout);
    EXPECT_EQ(r.recusa.motivo, MotivoRecusa::TokenDesconhecido);
  }
}

TEST(TextoLayout, Base64RuimCortaOCorpo) {
  // The keys before the first bad group are read; the item it cuts and the
  // later ones are absent.
  const std::string b64 = CodificaBase64(A0 + "Txt=12" + A0 + "Linha=34" + A0);
  std::string ruim = b64;
  // Four Base64 characters carry three bytes, so index 12 opens the fourth group, and only the
  // nine bytes before it are decoded.
  ruim[12] = '*';  // inside the fourth group, in "Linha=34"
  const auto r = LeLayout(Embaralha("V3.3.00") + A0 + ruim);
  ASSERT_TRUE(r.layout);
  const LeitorLayout l(*r.layout);
  EXPECT_EQ(l.Inteiro16("Txt="), 12);
  EXPECT_FALSE(l.Tem("Linha="));

  // Line breaks and blanks inside the Base64 do not matter.
  std::string espacado;
  for (char c : b64) (espacado += c) += ' ';
  const auto r2 = LeLayout(Embaralha("V3.3.00") + A0 + "\t" + espacado + "\r\n");
  ASSERT_TRUE(r2.layout);
  EXPECT_EQ(LeitorLayout(*r2.layout).Inteiro16("Linha="), 34);
}

TEST(TextoLayout, ProcuraDeChaves) {
  // The items are split straight from a plain body, with no token or Base64, so each oddity
  // reaches the lookup untouched.
  LayoutLido lido{"V3.3.00", ClasseVersaoLayout::Atual,
                  ItensDoCorpo("lixo antes" + A0 + "MComp(1)=1" + A0 + "mcomp(1)=9" + A0 + "Dup=a" + A0 +
                               "sem igual" + A0 + "Dup=b" + A0 + "Strat=" + A0 + "Aberto=x")};
  const LeitorLayout l(lido);
  EXPECT_EQ(l.Texto("MComp(1)="), "1");
  EXPECT_EQ(l.Texto("mcomp(1)="), "9") << "letter case makes another key";
  EXPECT_FALSE(l.Tem("MCOMP(1)="));
  EXPECT_EQ(l.Texto("Dup="), "a") << "the first occurrence wins";
  EXPECT_FALSE(l.Tem("Aberto=")) << "an item not closed by the separator";
  EXPECT_FALSE(l.Tem("lixo antes")) << "text before the first separator is no item";
  EXPECT_EQ(l.Texto("Strat="), "");
  EXPECT_THROW(l.Flag("Strat="), ValorLayoutInvalido) << "present but empty, read as a flag";
  EXPECT_FALSE(l.Flag("Ausente=")) << "an absent key is False";
  EXPECT_EQ(l.Numero("Ausente="), 0);
  EXPECT_EQ(l.Inteiro16("Ausente="), 0);
}

TEST(TextoLayout, FormasDosValores) {
  struct Numero {
    const char* texto;
    std::optional<double> valor;
  };
  // A lone point is a decimal mark, but before a comma it groups thousands: "1.234,5" is 1234.5.
  // Overflowing exponents, nan and inf give no value instead of an infinity.
  const Numero numeros[] = {
      {"0,5", 0.5},   {"0.5", 0.5},      {"-12", -12},  {"1,5E-05", 1.5e-5}, {"1E+15", 1e15},
      {"1.234,5", 1234.5}, {" 7 ", 7},   {"", {}},      {"abc", {}},         {"1,2,3", {}},
      {"1E+999", {}},  {"1e400", {}},    {"nan", {}},   {"inf", {}},         {"--1", {}},
  };
  for (const Numero& c : numeros) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(NumeroDoLayout(c.texto), c.valor);
  }
  struct Flag {
    const char* texto;
    std::optional<bool> valor;
  };
  // Words match in any letter case; otherwise the text is read as a number and anything but zero
  // is true, so "2,5" is true and "sim" has no value.
  const Flag flags[] = {{"True", true}, {"FALSE", false}, {"true", true}, {"0", false},
                        {"-1", true},   {"2,5", true},    {"", {}},       {"sim", {}}};
  for (const Flag& c : flags) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(FlagDoLayout(c.texto), c.valor);
  }
  // The sum is 0.30000000000000004 as a double; rounding to 15 digits removes the tail.
  EXPECT_EQ(TextoNumeroLayout(0.1 + 0.2), "0,3") << "15 significant digits";
  EXPECT_EQ(TextoNumeroLayout(-0.000015), "-1,5E-05");
}

TEST(TextoLayout, InteirosEFaixas) {
  // Values sit on and just past the 16-bit and 32-bit limits. Out of range throws instead of
  // wrapping, so 32768 fails as 16 bits but reads as 32.
  LayoutLido lido{"V3.3.00", ClasseVersaoLayout::Atual,
                  ItensDoCorpo(A0 + "a=32767" + A0 + "b=32768" + A0 + "c=-32768" + A0 + "d=2,5" + A0 + "e=3,5" +
                               A0 + "f=99999999999" + A0 + "g=2147483647" + A0 + "h=" + A0 + "i=7,25" + A0)};
  const LeitorLayout l(lido);
  EXPECT_EQ(l.Inteiro16("a="), 32767);
  EXPECT_THROW(l.Inteiro16("b="), ValorLayoutInvalido);
  EXPECT_EQ(l.Inteiro32("b="), 32768);
  EXPECT_EQ(l.Inteiro16("c="), -32768);
  EXPECT_EQ(l.Inteiro16("d="), 2) << "halves go to the even neighbour";
  EXPECT_EQ(l.Inteiro16("e="), 4);
  EXPECT_THROW(l.Inteiro32("f="), ValorLayoutInvalido);
  EXPECT_EQ(l.Inteiro32("g="), 2147483647);
  EXPECT_THROW(l.Inteiro16("h="), ValorLayoutInvalido);
  EXPECT_THROW(l.Numero("h="), ValorLayoutInvalido);
  EXPECT_DOUBLE_EQ(l.NumeroEntre("i=", 0, 10), 7.25);
  // Caught by hand, since the exception must also name the key that failed.
  try {
    l.NumeroEntre("i=", 0, 5);
    ADD_FAILURE() << "a value above its range";
  } catch (const ValorLayoutInvalido& e) {
    EXPECT_EQ(e.Chave(), "i=");
  }
}

TEST(TextoLayout, CopiaEmPedacos) {
  // 1,000 characters: pieces of 12, elements 1 to 84 filled, the rest empty.
  std::string texto;
  for (int i = 0; i < 1000; ++i) texto += static_cast<char>('a' + i % 26);
  const auto p = PedacosDoLayout(texto);
  // Element 0 stays empty and the text starts at 1. Here 83 pieces of 12 hold 996 characters and
  // the 84th holds the last 4. The three lengths tested all fit a piece size of length / 99 + 2 in
  // whole division: 1000 gives 12, 302 gives 5, 40000 gives 406.
  ASSERT_EQ(p.size(), 101u);
  EXPECT_EQ(p[0], "");
  EXPECT_EQ(p[1], texto.substr(0, 12));
  EXPECT_EQ(p[84], texto.substr(996));
  EXPECT_EQ(p[85], "");
  EXPECT_EQ(p[100], "");

  // Pieces are cut by characters, not by UTF-8 bytes; long texts are cut too.
  const std::string acentos(300, 'x');
  const auto q = PedacosDoLayout("é" + acentos + A0);
  EXPECT_EQ(q[1], "é" + std::string(4, 'x'));
  std::string longo(40000, 'z');
  const auto r = PedacosDoLayout(longo);
  // 98 full pieces take 39788 characters, leaving 212 for element 99.
  EXPECT_EQ(r[99].size(), 40000u - 98u * 406u);
}

// Random texts near valid layouts: the reader answers, never crashes or hangs.
TEST(TextoLayout, LeituraAleatoriaNaoQuebra) {
  // The fixed seed repeats the same texts on each run of the same build, so a failure can be
  // reproduced.
  std::mt19937 rnd(20261218);
  EscritorLayout e;
  for (int i = 0; i < 40; ++i) e.Texto("K" + std::to_string(i) + "=", std::string(static_cast<size_t>(i), 'v'));
  const std::string base = e.TextoFinal();
  const std::string alfabeto = "AZaz09+/=\r\n \t" + A0 + "\xFF\x80=()";
  for (int rodada = 0; rodada < 3000; ++rodada) {
    std::string t = base;
    const int mudancas = 1 + static_cast<int>(rnd() % 8);
    // An erase or a cut at position 0 can empty the text, and the remainder by its size would then
    // divide by zero.
    for (int m = 0; m < mudancas && !t.empty(); ++m) {
      const size_t pos = rnd() % t.size();
      switch (rnd() % 4) {
        // Single bytes are drawn, so half a separator or a stray UTF-8 byte can land anywhere.
        case 0: t[pos] = alfabeto[rnd() % alfabeto.size()]; break;
        case 1: t.erase(pos, rnd() % 16); break;
        case 2: t.insert(pos, std::string(rnd() % 8, alfabeto[rnd() % alfabeto.size()])); break;
        default: t.resize(pos); break;
      }
    }
    const ResultadoLeituraLayout r = LeLayout(t);
    // A refusal is a valid answer here; only accepted texts are checked further.
    if (!r.layout) continue;
    const LeitorLayout l(*r.layout);
    for (const auto& [k, v] : r.layout->itens) {
      EXPECT_EQ(v.find(A0), std::string::npos);
      try {
        (void)l.Inteiro16(k);
        (void)l.Flag(k);
        (void)l.Numero(k);
      } catch (const ValorLayoutInvalido&) {
      }
    }
    // Whatever was read is written back and read again unchanged.
    const std::string reescrito = EscreveLayout(r.layout->itens);
    // Items are compared, not texts: damaged parts were dropped in the first reading, so the
    // rewritten text may differ from t.
    EXPECT_EQ(LeLayout(reescrito).layout->itens, r.layout->itens);
  }
}

}  // namespace
}  // namespace qv
