/*
 * Checks the text form of chart drawings, from single records to the lists that hold them and
 * their storage per symbol. LeRegistro and LeRegistroAuxiliar turn text into an optional record
 * plus an error message, and EscreveRegistro turns the record back into text. The RegistroLocale
 * cases run under each locale that the fixture installs in the process and removes afterwards. The
 * list cases begin with EsvaziaListas and follow appends, deletes and undo, where ult keeps the
 * order of creation across kinds. The storage case saves two copies of one symbol's lists, each
 * against the base it was read from.
 */
#include "drawing/lista_objetos.h"
#include "drawing/registro_objeto.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace qv {
namespace {

// The machine's locale must not change what is written or read: the table
// runs under the C locale and under a Brazilian one (decimal comma, "."
// grouping), the latter as a C++ global locale when the C library has none.
struct VirgulaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The byte 3 asks for groups of three digits. The default grouping is empty, and the separator
  // above would then never appear in a number written by a stream.
  std::string do_grouping() const override { return "\3"; }
};

class RegistroLocale : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // Copies the global locale in force, so it has to run before either branch replaces it.
    antigo_ = std::locale();
    if (std::string(GetParam()) == "C") {
      std::setlocale(LC_ALL, "C");
      std::locale::global(std::locale::classic());
    } else {
      if (!std::setlocale(LC_ALL, "pt_BR.UTF-8")) std::setlocale(LC_ALL, "C");
      // The locale object owns the facet by reference count, so nothing here deletes it. A locale
      // built around a custom facet has no name, and installing it leaves the C library's locale
      // as the line above set it.
      std::locale::global(std::locale(std::locale::classic(), new VirgulaDecimal));
    }
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    // Installing a named locale also sets the C library's, so this comes after the reset to "C"
    // and has the last word.
    std::locale::global(antigo_);
  }
  std::locale antigo_;
};

// The list goes with the text because a record does not name its own kind: "00DIÁ.1@" can open a
// line, a text or a Fibo.
struct CasoIda {
  const char* nome;
  ListaObjeto lista;
  const char* texto;
};

// In "12,25@05/03/2024-1234,56|80@20/06/2024_1300*2#8421504" the first point has position 12,25
// and price 1234,56, the second position 80 and price 1300; 2 is the thickness and 8421504 the
// colour.
TEST_P(RegistroLocale, CadaTipoVoltaIgualAoTextoGravado) {
  const CasoIda casos[] = {
      {"texto", ListaObjeto::Texto, "00DIÁ.123,5@05/03/2024|31,25|255|True|False|True|Alta|forte\r\nlinha 2"},
      {"reta", ListaObjeto::Retas, "00SEM.12,25@05/03/2024-1234,56|80@20/06/2024_1300*2#8421504"},
      {"reta negativa", ListaObjeto::Retas, "00INT.1@02/01/2024 10:15-0,5|2,5@02/01/2024 10:20_-3,75*1#255"},
      {"horizontal", ListaObjeto::Retas, "10DIÁ.H0-3,4875|H100_3,4875*3#8421504"},
      {"fibo", ListaObjeto::Fibo, "00MEN.10@01/02/2020-10|90,5@01/10/2023_25,125"},
      {"fibo espelho cima", ListaObjeto::Fibo, "00DIÁ.10@01/02/2020-10|90,5@01/10/2023_25,125C"},
      {"fibo espelho baixo", ListaObjeto::Fibo, "00DIÁ.10@01/02/2020-10|90,5@01/10/2023_25B"},
      // The ends of every number's range still read back as written.
      {"posição no limite", ListaObjeto::Retas, "00DIÁ.3,402823E+38@05/03/2024-1E+300|-3,402823E+38@05/03/2024_-1E-300*1#0"},
      {"cor no limite", ListaObjeto::Texto, "00DIÁ.1@05/03/2024|1|2147483647|True|False|True|a"},
  };
  for (const CasoIda& c : casos) {
    SCOPED_TRACE(c.nome);
    LeituraRegistro l = LeRegistro(c.texto, c.lista);
    // Must be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(l.registro) << l.erro;
    EXPECT_EQ(EscreveRegistro(*l.registro), c.texto);
  }
}

// A number beyond what its field holds is refused when read, whatever its
// field, instead of becoming an infinity (a position) or a wrapped value.
TEST_P(RegistroLocale, ValorForaDoIntervaloRecusadoNaLeitura) {
  // The limit belongs to the field: 4E+38 is refused as a position, while the table above reads
  // 1E+300 as a price. A price is refused at 1E+400, past the range of a double.
  const CasoIda fora[] = {
      {"posição 1e40", ListaObjeto::Retas, "00DIÁ.1e40@05/03/2024-1|2@05/03/2024_2*1#0"},
      {"segunda posição", ListaObjeto::Fibo, "00DIÁ.1@05/03/2024-1|-1E+39@05/03/2024_2"},
      {"posição do texto", ListaObjeto::Texto, "00DIÁ.4E+38@05/03/2024|1|0|True|False|True|a"},
      {"preço 1e400", ListaObjeto::Retas, "00DIÁ.1@05/03/2024-1E+400|2@05/03/2024_2*1#0"},
      {"espessura", ListaObjeto::Retas, "00DIÁ.1@05/03/2024-1|2@05/03/2024_2*99999999999#0"},
      {"cor", ListaObjeto::Retas, "00DIÁ.1@05/03/2024-1|2@05/03/2024_2*1#99999999999999999999"},
  };
  for (const CasoIda& c : fora) {
    SCOPED_TRACE(c.nome);
    LeituraRegistro l = LeRegistro(c.texto, c.lista);
    EXPECT_FALSE(l.registro);
    EXPECT_FALSE(l.erro.empty());
  }
  // A position read is always one the writer gives back as read.
  LeituraRegistro l = LeRegistro("00DIÁ.3,4E+38@05/03/2024-1|2@05/03/2024_2*1#0", ListaObjeto::Retas);
  ASSERT_TRUE(l.registro) << l.erro;
  // 3,4E+38 lies just under the largest float. Text rounded up past that limit would be refused by
  // the second read below.
  const std::string escrito = EscreveRegistro(*l.registro);
  EXPECT_EQ(escrito.find("inf"), std::string::npos) << escrito;
  EXPECT_TRUE(LeRegistro(escrito, ListaObjeto::Retas).registro) << escrito;
}

TEST_P(RegistroLocale, CamposLidosENumerosSemAgrupamento) {
  // Scale mark, panel, period and thickness keep their defaults, which the expected text shows as
  // 0, 0, DIÁ and 1.
  RegistroObjeto r;
  r.tipo = TipoObjeto::Reta;
  r.a = {1234.5f, "05/03/2024", 12345.678};
  r.b = {1300.25f, "20/06/2024", 0.125};
  r.cor = 255;
  const std::string t = EscreveRegistro(r);
  EXPECT_EQ(t, "00DIÁ.1234,5@05/03/2024-12345,678|1300,25@20/06/2024_0,125*1#255");
  // Written with a point on another machine: read back all the same.
  LeituraRegistro l = LeRegistro("00DIÁ.1234.5@05/03/2024-12345.678|1300.25@20/06/2024_0.125*1#255",
                                 ListaObjeto::Retas);
  ASSERT_TRUE(l.registro) << l.erro;
  EXPECT_EQ(l.registro->tipo, TipoObjeto::Reta);
  EXPECT_FLOAT_EQ(l.registro->a.posBarra, 1234.5f);
  EXPECT_DOUBLE_EQ(l.registro->a.preco, 12345.678);
  EXPECT_EQ(l.registro->b.data, "20/06/2024");
  EXPECT_EQ(EscreveRegistro(*l.registro), t);

  // H0 and H100 stand where a sloped line has position and date, and they make the record a
  // Horizontal; its price is read into a.
  LeituraRegistro h = LeRegistro("00DIÁ.H0-27,5|H100_27,5*1#8421504", ListaObjeto::Retas);
  ASSERT_TRUE(h.registro);
  EXPECT_EQ(h.registro->tipo, TipoObjeto::Horizontal);
  EXPECT_DOUBLE_EQ(h.registro->a.preco, 27.5);
  // The letter after the last price is taken off before the number is read: "20C" gives price 20
  // and espelho 'C'.
  LeituraRegistro f = LeRegistro("00DIÁ.1@01/01/2024-10|2@02/01/2024_20C", ListaObjeto::Fibo);
  ASSERT_TRUE(f.registro);
  EXPECT_EQ(f.registro->espelho, 'C');
  EXPECT_DOUBLE_EQ(f.registro->b.preco, 20);
  // The text is whatever follows the sixth bar, so bars inside it survive. The second of the three
  // flags is the italic one.
  LeituraRegistro x = LeRegistro("00DIÁ.1@01/01/2024|10|0|False|True|False|a|b|c", ListaObjeto::Texto);
  ASSERT_TRUE(x.registro);
  EXPECT_EQ(x.registro->texto, "a|b|c");
  EXPECT_TRUE(x.registro->italico);
}

TEST_P(RegistroLocale, RegistroQueNaoLeDizPorQueENaoPreencheNada) {
  // "1.234,5" is refused although 1234.5 and 1234,5 both read: either mark may be the decimal one,
  // but no grouping is accepted. Panel 1 is refused here too, as such records go through
  // LeRegistroAuxiliar.
  const CasoIda ruins[] = {
      {"vazio", ListaObjeto::Retas, ""},
      {"cabeçalho sem ponto", ListaObjeto::Retas, "00DIA12@01/01/2024-1|2@01/01/2024_2*1#0"},
      {"marca log", ListaObjeto::Retas, "x0DIÁ.1@01/01/2024-1|2@01/01/2024_2*1#0"},
      {"painel auxiliar", ListaObjeto::Retas, "01IFRD1@01/01/2024-1|2@01/01/2024_2*1#0"},
      {"sem segundo ponto", ListaObjeto::Retas, "00DIÁ.1@01/01/2024-1"},
      {"preço agrupado", ListaObjeto::Retas, "00DIÁ.1@01/01/2024-1.234,5|2@01/01/2024_2*1#0"},
      {"preço texto", ListaObjeto::Retas, "00DIÁ.1@01/01/2024-abc|2@01/01/2024_2*1#0"},
      {"espessura", ListaObjeto::Retas, "00DIÁ.1@01/01/2024-1|2@01/01/2024_2*x#0"},
      {"cor", ListaObjeto::Retas, "00DIÁ.1@01/01/2024-1|2@01/01/2024_2*1#"},
      {"horizontal sem H0", ListaObjeto::Retas, "00DIÁ.X-3|H100_3*1#0"},
      {"fibo sem preço", ListaObjeto::Fibo, "00DIÁ.1@01/01/2024-1|2@01/01/2024_C"},
      {"texto estilo", ListaObjeto::Texto, "00DIÁ.1@01/01/2024|10|0|Talvez|False|False|a"},
      {"texto curto", ListaObjeto::Texto, "00DIÁ.1@01/01/2024|10|0"},
  };
  for (const CasoIda& c : ruins) {
    SCOPED_TRACE(c.nome);
    LeituraRegistro l = LeRegistro(c.texto, c.lista);
    EXPECT_FALSE(l.registro);
    EXPECT_FALSE(l.erro.empty());
  }
}

// "Brasil" is a label, not a locale name: SetUp takes its second branch for anything other than
// "C".
INSTANTIATE_TEST_SUITE_P(Locales, RegistroLocale, ::testing::Values("C", "Brasil"));

TEST(RegistroAuxiliar, CabecalhoDoPainelEDoPeriodo) {
  // No dot parts the period code from this body. In "13151@" the caller's period "15" tells the
  // reader that the position is 1 and not 51.
  const std::string corpo = "1@01/01/2024-1|2@01/01/2024_2*1#0";
  struct Caso {
    const char* nome;
    std::string texto;
    std::string periodo;
    std::string erro;  // empty: it reads
  } casos[] = {
      {"painel 1, período diário", "01D" + corpo, "D", ""},
      {"escala log, painel 3, intradiário", "1315" + corpo, "15", ""},
      {"período sem caixa", "02d" + corpo, "D", ""},
      {"vazio", "", "D", "registro vazio ou curto demais"},
      {"só as marcas", "01", "D", "registro vazio ou curto demais"},
      {"sem código de período", "01D" + corpo, "", "registro vazio ou curto demais"},
      {"marca log", "x1D" + corpo, "D", "marca de escala inválida"},
      {"painel de preços", "00D" + corpo, "D", "não é de um painel auxiliar"},
      {"outro período", "01S" + corpo, "D", "de outro período"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const LeituraRegistro l = LeRegistroAuxiliar(c.texto, ListaObjeto::Retas, c.periodo);
    // An empty period gives the same message as a record that is too short, even when the text
    // itself is complete.
    EXPECT_EQ(l.erro, c.erro);
    EXPECT_EQ(l.registro.has_value(), c.erro.empty());
    if (l.registro) {
      // The panel is kept as its character, '3' and not the number 3.
      EXPECT_EQ(l.registro->painel, c.texto[1]);
    }
  }
}

TEST(ListaObjetos, TextoGuardadoDosEstadosDaLista) {
  // S is the separator between elements. A first element of "" or "_" is written as "_", and an
  // empty last element leaves a separator at the end.
  const std::string S = "\xE2\x80\xA1";
  EXPECT_EQ(TextoObjetos({"_", "r1", "r2"}), "_" + S + "r1" + S + "r2");
  EXPECT_EQ(TextoObjetos({"", "r1", "r2"}), "_" + S + "r1" + S + "r2");
  EXPECT_EQ(TextoObjetos({"_", "r1", ""}), "_" + S + "r1" + S);
  EXPECT_EQ(TextoObjetos({"_", ""}), "_" + S);
  EXPECT_EQ(TextoObjetos({"", ""}), "_" + S);
}

TEST(ListaObjetos, ApagarNaoRenumeraOsOutrosObjetos) {
  ListasObjetos l;
  // Leaves element 0 as a placeholder and slot 1 free in the lists by kind, so the first append
  // fills slot 1 and returns 1.
  EsvaziaListas(l);
  EXPECT_EQ(AcrescentaObjeto(l, ListaObjeto::Retas, "L1"), 1);
  EXPECT_EQ(AcrescentaObjeto(l, ListaObjeto::Texto, "T1"), 1);
  EXPECT_EQ(AcrescentaObjeto(l, ListaObjeto::Retas, "L2"), 2);
  EXPECT_EQ(AcrescentaObjeto(l, ListaObjeto::Retas, "L3"), 3);
  EXPECT_EQ(l.ult, (Lista{"", "Linh0001", "Text0001", "Linh0002", "Linh0003"}));
  // The editor's delete: the object's own entry goes, the later entries
  // keep the numbers they were written with.
  ApagaObjeto(l, ListaObjeto::Retas, 2);
  // L3 now sits in slot 2 while its entry still says Linh0003, so after a delete the number in an
  // entry is no index into the list.
  EXPECT_EQ(l.retas, (Lista{"", "L1", "L3"}));
  EXPECT_EQ(l.ult, (Lista{"", "Linh0001", "Text0001", "Linh0003"}));
  // Undo goes by the list's last element, whatever slot its entry names.
  ASSERT_TRUE(ApagaUltimo(l));
  EXPECT_EQ(l.retas, (Lista{"", "L1"}));
  EXPECT_EQ(l.ult, (Lista{"", "Linh0001", "Text0001"}));
  ASSERT_TRUE(ApagaUltimo(l));
  EXPECT_EQ(l.texto, (Lista{"", ""}));  // back in the cleared state
  ASSERT_TRUE(ApagaUltimo(l));
  EXPECT_EQ(l.retas, (Lista{"", ""}));
  EXPECT_EQ(l.ult, (Lista{""}));
  EXPECT_FALSE(ApagaUltimo(l));  // nothing left to undo
  // The next object of a kind takes slot 1 again.
  EXPECT_EQ(AcrescentaObjeto(l, ListaObjeto::Retas, "L4"), 1);
}

TEST(ListaObjetos, DesfazerLevaOObjetoENaoSoAVagaLivre) {
  ListasObjetos l;
  EsvaziaListas(l);
  AcrescentaObjeto(l, ListaObjeto::Fibo, "F1");
  AcrescentaObjeto(l, ListaObjeto::Fibo, "F2");
  l.fibo.push_back("");  // the slot of a first click that was abandoned
  ASSERT_TRUE(ApagaUltimo(l));
  // One undo takes both the empty slot and F2; had it removed the slot alone, F2 would still be
  // drawn with its entry gone.
  EXPECT_EQ(l.fibo, (Lista{"", "F1"}));
  EXPECT_EQ(l.ult, (Lista{"", "Fibo0001"}));
  // An entry of no known kind is dropped alone.
  l.ult.push_back("Xxxx0001");
  ASSERT_TRUE(ApagaUltimo(l));
  EXPECT_EQ(l.fibo, (Lista{"", "F1"}));
  EXPECT_EQ(l.ult, (Lista{"", "Fibo0001"}));
}

TEST(ArmazemObjetos, DuasJanelasNoMesmoAtivoNaoPerdemDesenhos) {
  teste::PastaTemporaria pasta;
  ListasObjetos a = ArmazemObjetos::Le("PETR4"), baseA = a;
  ListasObjetos b = ArmazemObjetos::Le("PETR4"), baseB = b;
  AcrescentaObjeto(a, ListaObjeto::Retas, "RA1");
  ASSERT_TRUE(ArmazemObjetos::Salva("PETR4", a, baseA));
  AcrescentaObjeto(b, ListaObjeto::Retas, "RB1");
  AcrescentaObjeto(b, ListaObjeto::Fibo, "FB1");
  ASSERT_TRUE(ArmazemObjetos::Salva("PETR4", b, baseB));
  // The save merges into the caller's lists as well: what the other window stored comes first,
  // then b's own line.
  EXPECT_EQ(b.retas, (Lista{"_", "RA1", "RB1"}));
  // A changes its line in place and deletes nothing of B's.
  a.retas[1] = "RA1'";
  ASSERT_TRUE(ArmazemObjetos::Salva("PETR4", a, baseA));
  // RA1' replaces RA1 and does not appear beside it, which needs baseA to have moved on with the
  // first save.
  EXPECT_EQ(a.retas, (Lista{"_", "RA1'", "RB1"}));
  EXPECT_EQ(a.fibo, (Lista{"_", "FB1"}));
  // B deletes its own line: A's changed one stays.
  b = ArmazemObjetos::Le("PETR4");
  // The base must be the state just read: RB1 counts as deleted because it is in the base and no
  // longer in b.
  baseB = b;
  ApagaObjeto(b, ListaObjeto::Retas, 2);
  ASSERT_TRUE(ArmazemObjetos::Salva("PETR4", b, baseB));
  ListasObjetos lido = ArmazemObjetos::Le("PETR4");
  EXPECT_EQ(lido.retas, (Lista{"_", "RA1'"}));
  EXPECT_EQ(lido.fibo, (Lista{"_", "FB1"}));
  ASSERT_TRUE(ArmazemObjetos::ApagaTudo("PETR4"));
  EXPECT_EQ(ArmazemObjetos::Le("PETR4").retas, (Lista{"_", ""}));
}

TEST(ListaObjetos, VagaReservadaFicaNoFimEReaproveitada) {
  // The third list differs from the other two by its empty last slot, and the merge must keep that
  // slot at the end.
  Lista m = MesclaLista({"_", "X"}, {"_", "X"}, {"_", "X", ""});
  EXPECT_EQ(m, (Lista{"_", "X", ""}));
  const std::string S = "\xE2\x80\xA1";
  EXPECT_EQ(TextoObjetos(m), "_" + S + "X" + S);
}

}  // namespace
}  // namespace qv
