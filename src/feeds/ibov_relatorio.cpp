/*
 * Turns the index movers page into two lists of rows and paints them. LeRelatorioIBOV reduces the
 * HTML to marked text by ordered replacements, LinhasRelatorioIBOV cuts that text into coloured
 * lines, and PintaRelatorioIBOV draws them from top to bottom. Reader and cutter share one
 * notation (bars, no-break spaces and colour marks), so a change to a replacement must be matched
 * where the rows are read.
 */
#include "feeds/ibov_relatorio.h"

#include "platform/textos.h"

namespace qv {

namespace {

constexpr std::string_view kNbsp = "\xC2\xA0";

// Colours, 0x00BBGGRR.
constexpr Cor kPreto = 0x000000;
constexpr Cor kBranco = 0xFFFFFF;
constexpr Cor kCiano = 0xFFFF00;
constexpr Cor kVerdeClaro = 0x00FF00;
constexpr Cor kVermelho = 0x0000FF;
constexpr Cor kAzul = 0xFF0000;
constexpr Cor kVerdeEscuro = 0x008000;

// A marker that is not found gives npos, which min cuts to the length, so the whole text comes
// back.
std::string_view Antes(std::string_view t, std::string_view marca) {
  return t.substr(0, std::min(t.find(marca), t.size()));
}
// The text after the first occurrence of the marker; all of it without one.
std::string_view Depois(std::string_view t, std::string_view marca) {
  const size_t p = t.find(marca);
  return p == std::string_view::npos ? t : t.substr(p + marca.size());
}

// Drops everything up to the first bar and closes the last row: "x|A|B" becomes "A|B|". A text
// with no bar comes out empty, because the bar added here is then the first one.
std::string PreparaLista(std::string_view lista) {
  std::string l(AparaEspacos(lista));
  l += '|';
  return l.substr(l.find('|') + 1);
}

std::string Secao(bool altas) {
  return std::string("1 0 ") + std::string(kNbsp) + " " + std::string(kNbsp) + " " +
         (altas ? "A L T A S" : "B A I X A S");
}

}  // namespace

std::optional<RelatorioIBOV> LeRelatorioIBOV(std::string_view pagina) {
  if (!Contem(pagina, "<table border=1>")) return std::nullopt;
  // Without "<!" the work text stays empty: an empty report, painted as such.
  const size_t fim = pagina.find("<!");
  std::string t(fim == std::string_view::npos ? std::string_view{} : pagina.substr(0, fim));
  if (const size_t g = t.find("Gerado em "); g != std::string::npos) t.erase(0, g);
  t = Substitui(t, "&nbsp;", "");
  t = Substitui(t, "<br><br><font color=lightblue>", "\r\n\r\n");
  RelatorioIBOV r;
  r.cabecalho = Substitui(Antes(t, "<"), " ", "  ");
  t = std::string(Depois(t, ">Descendente"));
  const std::string nbsp(kNbsp);
  // The order matters. A cell border turns into a no-break space first, so that the colour
  // attribute behind it can become a mark: "<td>A</td><td bgcolor=red>-1</td>" ends as "A", a
  // no-break space and "#-1". The joint "</tr><tr>" has to become a bar before the lone row tags
  // are removed, or rows would run together. The last pair relies on the "@" put in by earlier
  // ones.
  const std::pair<std::string, std::string> trocas[] = {
      {"<table border=1>", "|"},
      {"</tr><tr>", "|"},
      {"</td><td", nbsp},
      {nbsp + ">", nbsp},
      {"<center>", ""},
      {"</center>", ""},
      {"<br>", ""},
      {"</br>", ""},
      {"<b>", ""},
      {"</b>", ""},
      {"<tr>", ""},
      {"</tr>", ""},
      {"<td>", ""},
      {"</td>", ""},
      {"</table>", ""},
      {"<td bgcolor=blue>", ""},
      {"<td bgcolor=black>", "@"},
      {" bgcolor=blue align=center>", "@"},
      {" bgcolor=red align=center>", "#"},
      {" bgcolor=green align=center>", "$"},
      {" bgcolor=black>", "@"},
      {" bgcolor=red>", "#"},
      {" bgcolor=green>", "$"},
      {"<td", ""},
      {"IBOV" + nbsp + "@-", "IBOV" + nbsp + "@"},
  };
  for (const auto& [de, para] : trocas) t = Substitui(t, de, para);
  const size_t asc = t.find("Ascendente");
  // The 10 skips the word "Ascendente" itself. Without that word this list is empty and the other
  // one takes the whole text.
  r.lista2 = PreparaLista(asc == std::string::npos ? std::string_view{} : std::string_view(t).substr(asc + 10));
  r.lista1 = PreparaLista(std::string_view(t).substr(0, std::min(asc, t.size())));
  return r;
}

std::vector<LinhaIBOV> LinhasRelatorioIBOV(const RelatorioIBOV& r) {
  const std::string nbsp(kNbsp);
  const bool altasPrimeiro = Contem(r.lista1, "IBOV" + nbsp + "@" + nbsp + "@+");
  const std::string* ordem[2] = {altasPrimeiro ? &r.lista1 : &r.lista2, altasPrimeiro ? &r.lista2 : &r.lista1};
  std::vector<LinhaIBOV> linhas;
  for (int s = 0; s < 2; ++s) {
    // Compared by address, so title and colour follow the list and not its place in the order.
    const bool altas = ordem[s] == &r.lista1;
    std::string_view lista = *ordem[s];
    int membros = 0;
    while (!lista.empty()) {
      const size_t barra = lista.find('|');
      std::string linha(lista.substr(0, std::min(barra, lista.size())));
      lista = barra == std::string_view::npos ? std::string_view{} : lista.substr(barra + 1);
      const bool titulos = linha.rfind("Pape", 0) == 0;
      const bool indice = linha.rfind("IBOV", 0) == 0;
      // The eleventh member row ends this list whatever follows it; an empty row between two bars
      // counts as a member too.
      if (!titulos && !indice && ++membros > 10) break;
      LinhaIBOV l;
      l.cor = kBranco;
      // A section title comes only with the column title row, so a list without a "Pape" row gets
      // none.
      if (titulos) {
        LinhaIBOV t;
        t.tipo = LinhaIBOV::Tipo::TituloSecao;
        t.linhaAntes = s == 1;
        t.texto = Secao(altas);
        t.cor = altas ? kVerdeClaro : kVermelho;
        linhas.push_back(t);
        l.preenchimento = kBranco;
        l.cor = kPreto;
      } else if (indice) {
        l.preenchimento = kAzul;
      } else if (Contem(linha, "@")) {
        // One mark anywhere colours the whole row, and "@" wins over "#", which wins over "$".
        l.preenchimento = kPreto;
      } else if (Contem(linha, "#")) {
        l.preenchimento = kVermelho;
      } else if (Contem(linha, "$")) {
        l.preenchimento = kVerdeEscuro;
      } else {
        l.preenchimento = kPreto;
      }
      std::string limpa;
      for (char ch : linha)
        if (ch != '@' && ch != '#' && ch != '$') limpa += ch;
      std::string_view resto = limpa;
      // Splits off four cells at most. A row "a", "b", "c" gives the cells a and b and the rest c,
      // which is still painted in the fifth column.
      for (int k = 0; k < 4; ++k) {
        const size_t p = resto.find(kNbsp);
        if (p == std::string_view::npos) break;
        l.celulas.emplace_back(resto.substr(0, p));
        resto = resto.substr(p + kNbsp.size());
      }
      l.resto = resto;
      linhas.push_back(std::move(l));
    }
  }
  return linhas;
}

int TamanhoFonteIBOV(double largura) {
  static constexpr std::pair<double, int> kLimites[] = {{2300, 5}, {3300, 7}, {4300, 8}, {5300, 9},
                                                        {6300, 10}, {7300, 11}};
  // A width equal to a limit takes the next size: 2300 gives 7, not 5.
  for (const auto& [limite, tamanho] : kLimites)
    if (largura < limite) return tamanho;
  return 12;
}

void PintaRelatorioIBOV(Canvas& c, const RelatorioIBOV& r) {
  c.DefineCorFundo(kPreto);
  c.Limpa();
  c.DefineEscalaCantos(0, 0, 12, 12);
  c.DefinePontoAtualY(0);
  c.DefineCorCaneta(kCiano);
  c.DefineNomeFonte("Arial");
  c.DefineNegrito(true);
  c.DefineTamanhoFonte(TamanhoFonteIBOV(c.LarguraTwips()));
  const double largura = c.EscalaLargura();
  // Measured once the font is set, since each line advance and row box uses this height.
  const double altura = c.AlturaTexto("N");
  auto novaLinha = [&] {
    c.DefinePontoAtualX(0);
    c.DefinePontoAtualY(c.PontoAtualY() + altura);
  };
  auto centrado = [&](const std::string& texto) {
    c.DefinePontoAtualX((largura - c.LarguraTexto(texto)) / 2);
    c.Imprime(texto);
    novaLinha();
  };
  centrado(r.cabecalho);
  novaLinha();
  c.DefineCorCaneta(kBranco);
  for (const LinhaIBOV& l : LinhasRelatorioIBOV(r)) {
    if (l.tipo == LinhaIBOV::Tipo::TituloSecao) {
      if (l.linhaAntes) novaLinha();
      c.DefineCorCaneta(l.cor);
      centrado(l.texto);
      novaLinha();
      continue;
    }
    const double y = c.PontoAtualY();
    c.DefineCorCaneta(l.cor);
    c.DefineCorPreenchimento(l.preenchimento);
    c.DefineEstiloPreench(EstiloPreenchimento::Solido);
    c.Caixa(0, y, largura, y + altura, l.cor, false);
    const double colunas[5] = {c.LarguraTexto("."), largura / 5, 2 * largura / 5, 3 * largura / 5, 4 * largura / 5};
    for (size_t k = 0; k < l.celulas.size(); ++k) {
      c.DefinePontoAtual(colunas[k], y);
      c.Imprime(l.celulas[k]);
    }
    c.DefinePontoAtual(colunas[4], y);
    c.Imprime(l.resto);
    c.DefinePontoAtual(0, y + altura);
    c.DefineCorCaneta(kBranco);
  }
}

}  // namespace qv
