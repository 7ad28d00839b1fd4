/*
 * Paints the click-trading ladder of a window and translates a click on it into an order proposal.
 * EmPe refreshes the list of click orders, reads the whole message, then draws header, last-trade
 * band, rows, footer and order list, in that order, because each part uses measures or state left
 * by the one before. While painting it fills PrecoLinha, linhas and vazias in EstadoBoleta;
 * AlvoDoClique later reads those to find the row, side and price under the pointer. Signatures
 * saved in the settings let the next paint highlight what changed.
 */
#include "trading/book/boleta_click.h"

#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "strategy/lotes_simbolo.h"
#include "trading/book/desenha_livro.h"
#include "trading/book/listas_livro.h"
#include "trading/book/textos_livro.h"
#include "trading/decodifica_hora.h"

#include <algorithm>
#include <map>
#include <cmath>

namespace qv {

namespace {

// PrecoLinha is indexed on this number: sell level i at 10 - i, the last trade at 10, buy level i
// at 10 + i, so the indexes run from 0 to 20.
constexpr int kLinhasPorLado = 10;
constexpr const char* kSemOfertaNoNivel = "Não há oferta nesse nível do livro: nenhuma ordem foi enviada.";
// Marks an unchanged quantity in tagQtde. Quantidade tests for it and uses the normal ink, so it
// is not painted as a colour.
constexpr Cor kSemMudanca = 16512;

// Settings name under which a window keeps its click orders for a symbol: window 3 and symbol X
// give "bclickgraf3_X". The footer asks for the position under the reverse form, "X_bclickgraf3".
std::string AplicacaoOrdens(std::string_view simbolo, int janela) {
  return "bclickgraf" + std::to_string(janela) + "_" + std::string(simbolo);
}
// Price part of an order's key. Rounding, not truncation, keeps the key stable when the product
// falls just under a whole number: 12.34 gives "1234".
std::string Centavos(double preco) { return std::to_string(std::llround(preco * 100)); }

// The price text of a ladder row or of the last trade, and the number it reads as.
std::string TextoPreco(std::string_view p, double semPreco) { return TextoPrecoLivro(p, semPreco); }
// Text that is not a number becomes 0, which AlvoDoClique treats as a row without a price.
double NumeroDoTexto(const std::string& t) { return LeNumero(t).value_or(0); }

}  // namespace

// Rebuilds ColOrdens from the day's records and deletes those whose order has ended; true tells
// the caller that at least one was deleted. EmPe calls it at every paint, so it does nothing while
// the rounded second is the same as at the last read.
bool CarregaOrdens(EstadoBoleta& b, std::string_view simbolo, int janela, std::string_view dataBarra,
                   double segundoDoDia) {
  const double segundo = std::round(segundoDoDia);
  if (segundo == b.CarimboOrdens) return false;
  b.CarimboOrdens = segundo;
  b.ColOrdens.clear();
  const std::string aplicacao = AplicacaoOrdens(simbolo, janela);
  bool fechou = false;
  for (const auto& [chave, valor] : ListaConfig(aplicacao, dataBarra)) {
    // Key and value are joined and cut at the first three bars: key "C|1234" with value "100|55"
    // gives side C, price 1234 in cents, quantity 100 and id 55. A missing bar leaves the fields
    // after it empty.
    const std::string junto = chave + "|" + valor;
    size_t a = junto.find('|');
    size_t p = a == npos ? npos : junto.find('|', a + 1);
    size_t q = p == npos ? npos : junto.find('|', p + 1);
    const std::string lado = junto.substr(0, a);
    const std::string preco = a == npos ? "" : junto.substr(a + 1, p == npos ? npos : p - a - 1);
    const std::string qtde = p == npos ? "" : junto.substr(p + 1, q == npos ? npos : q - p - 1);
    const std::string id = q == npos ? "" : junto.substr(q + 1);
    const auto centavos = LeNumero(preco);
    const std::string precoTexto = centavos ? FormataNumero(*centavos / 100, 2) : preco;
    // Added before the status is looked at, so an order that has just ended is still listed until
    // the next read.
    b.ColOrdens.push_back(lado + "|" + precoTexto + "|" + qtde + "|" + id);
    // Only a status that ends the order deletes its record: an absent one
    // (the router has not written it yet) keeps it.
    const std::string status = LeConfig("GetExecStatus", id, "Status");
    if (status == "4" || status == "5" || status == "9") {
      ApagaConfig(aplicacao, dataBarra, chave);
      fechou = true;
    }
  }
  // Sells before buys, each side by its price as a number, highest first.
  std::stable_sort(b.ColOrdens.begin(), b.ColOrdens.end(), [](const std::string& x, const std::string& y) {
    // 'V' sorts after 'C', so the greater letter first puts sells on top. The price is taken from
    // position 2, which relies on a one-letter side followed by a bar.
    if (x[0] != y[0]) return x[0] > y[0];
    const double px = LeNumero(x.substr(2, x.find('|', 2) - 2)).value_or(0);
    const double py = LeNumero(y.substr(2, y.find('|', 2) - 2)).value_or(0);
    return px > py;
  });
  return fechou;
}

// Draws one button and picks the arrow's direction from where the button lies. The pen, the fill
// and TopoLinhas must be set before the call, because the pen's colour on entry helps to recognise
// the lot buttons.
void DesenhaBotaoSeta(Canvas& t, const EstadoBoleta& b, double x1, double y1, double x2, double y2, Cor fundo,
                      std::string_view marca) {
  const Cor caneta = t.CorCaneta(), preench = t.CorPreenchimento();
  const Cor branco = RgbLivro(255, 255, 255), preto = RgbLivro(0, 0, 0);
  const double altura = t.AlturaTexto("P");
  // Dividing height between sells and buys. The band's own buttons start at 13.2 text heights
  // below TopoLinhas, just above this 13.3, so they count with the sells: the left one points
  // down, the right one up.
  const double m = b.TopoLinhas + 13.1 * altura + 0.2 * altura;
  t.DefineCorCaneta(branco);
  t.DefineCorPreenchimento(fundo);
  t.DefineEstiloPreench(EstiloPreenchimento::Solido);
  t.Caixa(x1, y1, x2, y2, branco, false);
  t.DefineLarguraTraco(2);
  const double w = x2 - x1;
  auto seta = [&](bool sobe, Cor cor) {
    // The scale grows downwards, so an arrow that points up has its tip at y1.
    const double ya = sobe ? y2 - 0.05 : y1 + 0.05, yb = sobe ? y1 + 0.05 : y2 - 0.05;
    t.Linha(x1 + 0.2 * w, ya, x1 + w / 2, yb, cor);
    t.Linha(x1 + w / 2, yb, x2 - 0.2 * w, ya, cor);
  };
  const Cor corS = b.claro ? preto : branco;
  // The right-hand column points against the left-hand one: up on sell rows and down on buy rows,
  // since a stop there trades the other way.
  if (x1 >= 9) {
    seta(y1 <= m, branco);
    if (!marca.empty()) {
      t.DefineCorCaneta(corS);
      t.DefinePontoAtual(x1 - t.LarguraTexto("S") - 0.1, y1 + 0.02);
      t.Imprime("S");
    }
  } else if (y1 >= 32 * altura && (caneta == preto || caneta == branco)) {
    // The two lot buttons in the footer: the left one raises the lot's arrow, the right one lowers
    // it, in the colour opposite the pen's because the button is filled with the ink.
    seta(x1 < 3, caneta == branco ? preto : branco);
  } else {
    seta(y1 > m, branco);
    if (!marca.empty()) {
      t.DefineCorCaneta(corS);
      t.DefinePontoAtual(x2 + 0.1, y1 + 0.02);
      t.Imprime("S");
    }
  }
  // The width returns to 1 whatever it was before; pen and fill colours get back their values on
  // entry.
  t.DefineLarguraTraco(1);
  t.DefineCorCaneta(caneta);
  t.DefineCorPreenchimento(preench);
  t.DefinePontoAtualY(y2);
}

namespace {

// The last trade of a trades-and-book message, as the middle band shows it.
struct NegocioBoleta {
  std::string hora, qtde, preco;
};

// A message read whole before anything of it is drawn.
struct LeituraBoleta {
  // Holds copies, so the drawing steps do not depend on the message text.
  std::string corpo;
  Participacoes part;
  ListasLivro listas;
  std::optional<NegocioBoleta> negocio;
};

// The last trade's record "hhmmss<qty>-<price>-...": false when it does not read.
bool LeNegocioBoleta(const std::string& ultimo, NegocioBoleta& n) {
  const auto hora = DecodificaHora(ultimo, false);
  // The min keeps substr within a record shorter than six characters, where a larger start would
  // throw. After the time, "200-12,5-..." gives quantity 200 and price 12,5; both dashes are
  // required.
  const std::string_view resto = std::string_view(ultimo).substr(std::min<size_t>(6, ultimo.size()));
  const size_t a = resto.find('-');
  const size_t p = a == npos ? npos : resto.find('-', a + 1);
  if (!hora || a == npos || p == npos) return false;
  const auto q = LeNumero(resto.substr(0, a));
  if (!q) return false;
  // Keeps the last eight characters of the decoded time, which drops whatever stands before them.
  n = NegocioBoleta{hora->size() >= 8 ? hora->substr(hora->size() - 8) : *hora, FormataNumero(*q, 0, true),
                    TextoPreco(resto.substr(a + 1, p - a - 1), 999999)};
  return true;
}

// Reads the message; a message without a ladder to draw ends the paint here
// (an error, no data for the symbol, an index), having drawn or marked what
// it says.
std::optional<LeituraBoleta> LeMensagemBoleta(ContextoLivro& c, EstadoLivro& e, EstadoBoleta& b,
                                              std::string_view msg, Cor oliva) {
  Canvas& t = c.tela;
  const TipoMensagemLivro tipo = TipoDaMensagem(msg);
  if (tipo != TipoMensagemLivro::NegociosLivro && tipo != TipoMensagemLivro::Livro) return std::nullopt;
  // The reading works on a copy. It is written back to e.memoria at the exits that accept the
  // message, so a message rejected halfway leaves the old state in place.
  MemoriaLivro memoria = e.memoria;
  const auto lido = PreparaCorpoLivro(msg, ChaveVisaoLivro(c.resumo, c.simbolo), memoria, c.tique, false, false);
  if (!lido.corpo) return std::nullopt;
  // The last trade: the first record after the title, when the message has one.
  std::optional<std::string> ultimo;
  if (tipo == TipoMensagemLivro::NegociosLivro) {
    const size_t dupla = msg.find("##");
    // Without "##" this search starts at npos and finds nothing, so ultimo stays empty and no
    // position is computed from npos.
    const size_t fim = msg.find('_', dupla);
    if (fim != npos) ultimo = std::string(msg.substr(dupla + 2, fim - dupla - 2));
  }
  const std::string& corpo = lido.corpo->corpo;
  // An error body draws nothing new but sets mostra, so the last picture is the one shown.
  if (corpo == "err") {
    e.memoria = memoria;
    c.mostra = true;
    return std::nullopt;
  }
  if (corpo.empty()) return std::nullopt;
  const std::string simboloCorpo = corpo.substr(0, corpo.find(' '));
  if (corpo.find('$') == npos) {
    e.memoria = memoria;
    // A message without a ladder for another symbol must not wipe the ladder of this one.
    if (simboloCorpo != c.simbolo) return std::nullopt;
    t.Limpa();
    t.DefineEscala(0, 0, 12, 12);
    t.DefinePontoAtual(0, 0);
    t.DefineFonte(Fonte{"Courier", 8.25, true});
    t.DefineCorCaneta(oliva);
    if (SimboloIndice(c.simbolo)) c.marcaIBOV = true;
    ImprimeCentro(t, 6, "Sem Dados - " + simboloCorpo);
    // With the areas gone, a click on the "Sem Dados" picture finds no row and gives no order.
    b.linhas.clear();
    b.vazias.clear();
    c.mostra = true;
    return std::nullopt;
  }
  if (SimboloIndice(c.simbolo)) {
    e.memoria = memoria;
    c.marcaIBOV = true;
    return std::nullopt;
  }
  const Participacoes part = LeParticipacoes(corpo);
  const std::string limpo = LimpaCorpoLivro(corpo);
  if (limpo.empty()) return std::nullopt;
  auto listas = MontaListasLivro(ListaEntradasLivro(limpo, c.simbolo), {c.resumo, c.codigos, false, c.corretoras});
  if (!listas.listas) return std::nullopt;
  std::optional<NegocioBoleta> negocio;
  if (ultimo) {
    NegocioBoleta n;
    // A last trade that is present but unreadable rejects the whole message, ladder included; a
    // message that carries none is accepted and leaves the band without text.
    if (!LeNegocioBoleta(*ultimo, n)) return std::nullopt;
    negocio = n;
  }
  // Everything has been read by now, so the new state can be kept.
  e.memoria = memoria;
  return LeituraBoleta{corpo, part, std::move(*listas.listas), negocio};
}

// One paint of the ladder: what its steps share, and the running best
// prices, totals and colours of its rows.
struct PinturaBoleta {
  PinturaBoleta(ContextoLivro& c_, EstadoLivro& e_, EstadoBoleta& b_, const ListasLivro& l_, std::string_view dataBarra)
      : t(c_.tela), c(c_), e(e_), b(b_), l(l_), claro(b_.claro),
        tinta(claro ? RgbLivro(0, 0, 0) : RgbLivro(255, 255, 255)),
        barra(claro ? RgbLivro(192, 192, 255) : RgbLivro(128, 64, 0)),
        anterior(LeRegistroLivro(kAplicacao, SecaoLivro("OrdensAnt", c_.janela), "Ordens")),
        indice(anterior),
        primoC(LeRegistroLivro(kAplicacao, SecaoLivro("PrimoC", c_.janela), "PrimoC")),
        primoV(LeRegistroLivro(kAplicacao, SecaoLivro("PrimoV", c_.janela), "PrimoV")) {
    // The user's click orders of the day, read once for the whole paint.
    for (auto& [k, val] : ListaConfig(AplicacaoOrdens(c.simbolo, c.janela), dataBarra)) ordensDoDia[k] = val;
  }

  // An empty result means no click order under that key, such as "C|1234": side and price in
  // cents.
  std::string Ordem(const std::string& chave) const {
    const auto it = ordensDoDia.find(chave);
    return it == ordensDoDia.end() ? std::string() : it->second;
  }
  void Texto(double x, double y, std::string_view s, Cor cor, bool centro) {
    t.DefineCorCaneta(cor);
    t.DefinePontoAtual(centro ? x - t.LarguraTexto(s) / 2 : x, y);
    t.Imprime(s);
  }
  // Leaves the fill on the bar colour, which the quantity bar drawn after it expects.
  void Caixa(double x1, double y1, double x2, double y2, Cor borda, Cor fundo) {
    t.DefineCorPreenchimento(fundo);
    t.Caixa(x1, y1, x2, y2, borda, false);
    t.DefineCorPreenchimento(barra);
  }
  void Quantidade(const std::string& chave, double q, double y, double x);
  void Corretora(const std::string& nome, double y, Cor cor);
  void LinhaCompra(int i);
  void LinhaVenda(int i, double passoVenda);

  Canvas& t;
  ContextoLivro& c;
  EstadoLivro& e;
  EstadoBoleta& b;
  const ListasLivro& l;
  // Members are initialised in the order declared here: tinta and barra use claro, and indice is
  // built from anterior, so these lines must keep their relative order.
  const bool claro;
  const Cor tinta, barra;
  const std::string anterior;
  const AssinaturaAnterior indice;
  const std::string primoC, primoV;
  std::map<std::string, std::string> ordensDoDia;
  // Text height and top of the rows. Both are 0 until DesenhaCabecalhoBoleta sets h and
  // DesenhaFaixaNegocio sets T, so the rows cannot be drawn before those two.
  double h = 0, T = 0;
  // A best price of 0 means none met yet; the totals add up the quantities at the best price and
  // feed the pressure arrow.
  double melhorC = 0, melhorV = 0, totalC = 0, totalV = 0;
  std::string melhorCTexto, precoAntC, precoAntV;
  // Start values that equal none of the row colours, so the first buy row turns green and the
  // first sell row red.
  Cor corC = 0xFFFFFFFF, corV = 0xFFFFFFFF;
};

// A row's quantity bar and text, coloured by how the quantity moved since
// the previous paint's signature.
void PinturaBoleta::Quantidade(const std::string& chave, double q, double y, double x) {
  t.DefineCorCaneta(RgbLivro(128, 64, 0));
  // Looks the row up in the signature saved by the previous paint. The old quantity starts two
  // characters beyond the key's length and ends at the next ')'; dashes and opening brackets are
  // removed before it is read.
  const size_t k = indice.ProcuraEntrada(chave);
  const size_t tamanhoProcura = chave.size() + 2;
  if (k == npos) {
    t.DefineCorPreenchimento(barra);
  } else {
    const size_t ini = k + tamanhoProcura;
    std::string antes = anterior.substr(ini, anterior.find(')', ini) - ini);
    std::erase(antes, '-');
    std::erase(antes, '(');
    if (const auto pv = LeNumero(antes)) {
      if (q > *pv) {
        t.DefineCorCaneta(claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0));
        e.tagQtde = claro ? "8421376" : "65280";
      } else if (q < *pv) {
        t.DefineCorCaneta(claro ? RgbLivro(128, 128, 0) : RgbLivro(255, 255, 0));
        e.tagQtde = claro ? "255" : "65535";
      } else {
        e.tagQtde = std::to_string(kSemMudanca);
      }
    }
  }
  // The bar starts at x = 2 and is at most 2 wide: half the largest quantity reaches x = 3. The
  // test avoids a division by zero.
  if (l.maiorQtde > 0) t.Caixa(2, y, 2 + 2 * q / l.maiorQtde, y + h, t.CorCaneta(), false);
  const auto tag = LeInteiro(e.tagQtde);
  // A quantity that rose or fell is written in bold in the tag's colour, an unchanged one in
  // normal ink.
  if (tag && *tag != kSemMudanca) {
    t.DefineCorCaneta(static_cast<Cor>(*tag));
    t.DefineNegrito(true);
  } else if (tag) {
    t.DefineCorCaneta(tinta);
    t.DefineNegrito(false);
  }
  t.DefinePontoAtual(x - t.LarguraTexto(TextoQtdeLivro(q)) / 2, y);
  t.Imprime(TextoQtdeLivro(q));
  t.DefineNegrito(false);
}

void PinturaBoleta::Corretora(const std::string& nome, double y, Cor cor) {
  t.DefineCorCaneta(cor);
  auto [curto, resto] = CortaNomeCorretora(t, nome);
  t.DefinePontoAtual(c.codigos ? 0.5 : 0, y);
  t.Imprime(curto);
  // The rest of a long name goes on the line below, one text height down.
  if (c.nomeCompleto && !resto.empty()) {
    t.DefinePontoAtual(0, y + h);
    t.Imprime(resto);
  }
}

// Buy level i (1 the best), below the middle band.
void PinturaBoleta::LinhaCompra(int i) {
  const CamposLinhaLivro f = *CamposDaLinha(l.compra[i - 1]);
  // The key must match the one in the saved signature: price and side when the book is summarised,
  // the record's third field otherwise. Procura and Quantidade both use it.
  const std::string chave = c.resumo ? f.preco + "C" : f.campo3;
  // LinhaVenda compares the best sell with this text, so the first buy row has to be drawn before
  // the first sell row.
  if (i == 1) melhorCTexto = f.preco;
  const double pv = LeNumero(f.preco).value_or(0), q = LeNumero(f.quantidade).value_or(0);
  if (melhorC == 0) melhorC = pv;
  // Rows of 200 and 300 at 10,00 followed by 100 at 9,99 give a total of 500: levels behind the
  // best price do not count.
  if (pv == melhorC) totalC += q;
  // Level 1 lies at T + 14.3 h, just under the band, which ends at T + 14.2 h.
  const double y = (1.3 * i + 13) * h + T;
  const Cor novo = claro ? RgbLivro(0, 255, 255) : RgbLivro(0, 128, 128);
  // A key absent from the previous paint gets a filled background as a new entry. For a best level
  // already known, a red frame shows that the best buy moved down.
  if (indice.Procura(chave) == npos) {
    Caixa(0, y, 5.9, y + h, novo, novo);
  } else if (i == 1 && primoC.find('-') != npos) {
    const std::string atual = ParteDoPreco(l.primoC), salvo = ParteDoPreco(primoC);
    if (c.resumo ? atual < salvo : atual <= salvo && primoC != l.primoC)
      Caixa(0, y - 0.05, 5.9, y + h + 0.05, RgbLivro(255, 0, 0), claro ? RgbLivro(255, 255, 255) : RgbLivro(0, 0, 0));
  }
  const std::string preco = TextoPreco(f.preco, 999999);
  b.PrecoLinha[10 + i] = NumeroDoTexto(preco);
  if (preco != precoAntC) {
    // The colour switches when the price text changes, so rows at one price form a group: 10,00,
    // 10,00 and 9,99 come out green, green, teal.
    const bool verde = corC == RgbLivro(0, 255, 0) || corC == RgbLivro(0, 128, 0);
    corC = verde ? (claro ? RgbLivro(0, 128, 128) : RgbLivro(0, 192, 192))
                 : (claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0));
    precoAntC = preco;
  }
  Corretora(f.corretora, y, corC);
  Quantidade(chave, q, y, 3);
  Texto(5, y, preco, corC, true);
  const bool verde = corC == RgbLivro(0, 255, 0) || corC == RgbLivro(0, 128, 0);
  DesenhaBotaoSeta(t, b, 6.1, y, 7.0, y + h, corC, "");
  // Takes a sell colour because a stop on a buy row sells; AlvoDoClique applies the same rule.
  DesenhaBotaoSeta(t, b, 11.0, y, 11.9, y + h, verde ? RgbLivro(255, 128, 0) : RgbLivro(255, 0, 0), "S");
  const std::string p100 = Centavos(b.PrecoLinha[10 + i]);
  const std::string minha = Ordem("C|" + p100);
  // The user's own quantity, the part before the bar, is written beside the button. If instead the
  // user has a sell recorded at a price now quoted by buyers, pedeComando is raised.
  if (!minha.empty()) {
    if (minha.find('|') != npos) Texto(7.2, y, minha.substr(0, minha.find('|')), corC, false);
  } else if (!Ordem("V|" + p100).empty()) {
    b.pedeComando = true;
  }
  // The area and index AlvoDoClique needs; the index has to agree with the PrecoLinha entry set
  // above.
  b.linhas.push_back({y, y + h, 10 + i});
}

// Sell level i (1 the best), above the middle band; the best one also marks
// a crossed book against the best buy.
void PinturaBoleta::LinhaVenda(int i, double passoVenda) {
  const CamposLinhaLivro f = *CamposDaLinha(l.venda[i - 1]);
  if (i == 1) {
    // The mark goes on the line of the best buy, not on the sell row.
    const double yMarca = (1.3 + 13) * h + T;
    t.DefineCorCaneta(claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0));
    if (!melhorCTexto.empty() && f.preco == melhorCTexto) {
      Texto(6 - t.LarguraTexto("=") / 3, yMarca, "=", t.CorCaneta(), false);
      // EmPe picks the background before the rows are drawn, so this flag tints the next paint,
      // not the current one.
      e.livroCruzado = true;
    } else if (!melhorCTexto.empty() && melhorCTexto > f.preco) {
      Texto(6, yMarca, "<>", t.CorCaneta(), true);
      e.livroCruzado = true;
    } else {
      e.livroCruzado = false;
    }
  }
  const std::string chave = c.resumo ? f.preco + "V" : f.campo3;
  const double pv = LeNumero(f.preco).value_or(0), q = LeNumero(f.quantidade).value_or(0);
  if (melhorV == 0) melhorV = pv;
  if (pv == melhorV) totalV += q;
  // Sells stack upwards from the band: level 1 starts at T + 11.817 h and level 10 at T. yb is the
  // row's lower edge, used for the background and the frame.
  const double y = (10 - i) * passoVenda + T, yb = (10.75 - i) * passoVenda + T;
  const Cor novo = claro ? RgbLivro(0, 255, 255) : RgbLivro(0, 128, 128);
  if (indice.Procura(chave) == npos) {
    Caixa(0, yb - h, 5.9, yb, novo, novo);
  } else if (i == 1 && primoV.find('-') != npos) {
    // Mirror of the buy side: the frame is green and appears when the best sell moved up.
    const std::string atual = ParteDoPreco(l.primoV), salvo = ParteDoPreco(primoV);
    if (c.resumo ? atual > salvo : atual >= salvo && primoV != l.primoV)
      Caixa(0, yb - h - 0.05, 5.9, yb + 0.05, claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0),
            claro ? RgbLivro(255, 255, 255) : RgbLivro(0, 0, 0));
  }
  const std::string preco = TextoPreco(f.preco, 0);
  b.PrecoLinha[10 - i] = NumeroDoTexto(preco);
  if (preco != precoAntV) {
    // Red and orange alternate at each change of price text, starting with red.
    corV = corV == RgbLivro(255, 0, 0) ? RgbLivro(255, 128, 0) : RgbLivro(255, 0, 0);
    precoAntV = preco;
  }
  Corretora(f.corretora, y, corV);
  Quantidade(chave, q, y, 3);
  Texto(5, y, preco, corV, true);
  DesenhaBotaoSeta(t, b, 6.1, y, 7.0, y + h, corV, "");
  // A stop on a sell row buys, hence a buy colour that alternates with the row's own.
  const Cor stop = corV == RgbLivro(255, 0, 0) ? (claro ? RgbLivro(0, 128, 128) : RgbLivro(0, 192, 192))
                                             : (claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0));
  DesenhaBotaoSeta(t, b, 11.0, y, 11.9, y + h, stop, "S");
  const std::string p100 = Centavos(b.PrecoLinha[10 - i]);
  const std::string minha = Ordem("V|" + p100);
  if (!minha.empty()) {
    if (minha.find('|') != npos) Texto(7.2, y, minha.substr(0, minha.find('|')), corV, false);
  } else if (!Ordem("C|" + p100).empty()) {
    b.pedeComando = true;
  }
  b.linhas.push_back({y, y + h, 10 - i});
}

// The title, the column heads, the frame and the buy/sell participation bar.
void DesenhaCabecalhoBoleta(PinturaBoleta& p, const LeituraBoleta& m, Cor oliva, Cor teal) {
  Canvas& t = p.t;
  const std::string& corpo = m.corpo;
  const Cor tinta = p.tinta;
  t.DefineNomeFonte("Arial");
  t.DefineTamanhoFonte(TamanhoFonteLivro(t.LarguraTwips()));
  t.Limpa();
  t.DefineEscala(0, 0, 12, 12);
  t.DefineNegrito(true);
  t.DefineCorCaneta(oliva);
  GravaSeMudou(kAplicacao, SecaoLivro("BOOK", p.c.janela), "BOOK", corpo.substr(0, corpo.find(' ')));
  // Measured after font, scale and bold are set, because it is in units of the 12 by 12 scale; the
  // layout below is in multiples of it.
  const double h = t.AlturaTexto("P");
  p.h = h;
  p.b.h = h;
  std::string titulo;
  // Each blank is doubled to space the title out. Without "##" the whole body would be the title.
  for (char ch : corpo.substr(0, corpo.find("##"))) titulo += ch == ' ' ? std::string("  ") : std::string(1, ch);
  t.DefinePontoAtual(0, 0);
  ImprimeCentro(t, 6, titulo);
  p.Texto(3, 2 * h, "Book", teal, true);
  p.Texto(9, 2 * h, "Negociação", tinta, true);
  p.Texto(0, 3 * h, " Ords", teal, false);
  p.Texto(3, 3 * h, "Qtde", teal, true);
  p.Texto(5, 3 * h, "Preço", teal, true);
  t.DefineNegrito(false);
  p.Texto(6.1, 3 * h, "Normal", tinta, false);
  t.DefineNegrito(true);
  p.Texto(9, 3 * h, "Ordens", tinta, true);
  t.DefineNegrito(false);
  p.Texto(11.5, 3 * h, "Stop", tinta, true);
  t.Linha(0, 3 * h, 6, 3 * h, teal);
  t.Linha(6, 3 * h, 12, 3 * h, tinta);
  t.Linha(6, 3 * h, 6, 32 * h, tinta);
  t.Linha(0, 32 * h, 12, 32 * h, tinta);
  t.DefineEstiloTraco(EstiloLinha::Pontilhado);
  t.Linha(9, 4 * h, 9, 32 * h, tinta);
  t.DefineEstiloTraco(EstiloLinha::Solido);
  t.DefineEstiloPreench(EstiloPreenchimento::Solido);
  // The two shares split a bar from x = 2 to 10 in proportion, and the labels show them divided by
  // ten: 600 and 400 meet at x = 6.8 and read 60 and 40 per cent.
  const double a = m.part.compra, v = m.part.venda, s = a + v;
  t.DefineCorPreenchimento(RgbLivro(128, 255, 128));
  t.Caixa(2, h, 2 + 8 * a / s, 1.6 * h, tinta, false);
  t.DefineCorPreenchimento(RgbLivro(255, 128, 128));
  t.Caixa(2 + 8 * a / s, h, 10, 1.6 * h, tinta, false);
  for (int x = 2; x <= 10; ++x) t.Linha(x, 1.6 * h, x, 1.6 * h + (x % 2 == 0 ? 0.1 : 0.05), tinta);
  p.Texto(0.5, 0.8 * h, FormataNumero(a / 10, 1) + " %", p.claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0), false);
  p.Texto(10.2, 0.8 * h, FormataNumero(v / 10, 1) + " %", RgbLivro(255, 0, 0), false);
  t.DefineCorCaneta(tinta);
  t.DefineCorPreenchimento(p.barra);
}

// The middle band: the last trade, in the colours opposite the background's.
void DesenhaFaixaNegocio(PinturaBoleta& p, const std::optional<NegocioBoleta>& negocio) {
  Canvas& t = p.t;
  EstadoBoleta& b = p.b;
  const double h = p.h;
  const double T = 4.5 * h;
  p.T = T;
  // DesenhaBotaoSeta reads this to tell sell rows from buy rows, so it is set before the first
  // button is drawn.
  b.TopoLinhas = T;
  // The click areas of the previous paint are dropped here; the band and the rows then add theirs,
  // so this step must come before the rows.
  b.linhas.clear();
  b.vazias.clear();
  const Cor inversa = p.claro ? RgbLivro(255, 255, 255) : RgbLivro(0, 0, 0);
  t.DefineCorPreenchimento(p.tinta);
  t.Caixa(0, T + 13 * h, 12, T + 14.2 * h, inversa, false);
  if (negocio) {
    p.Texto(0.1, T + 13.1 * h, negocio->hora, inversa, false);
    p.Texto(3, T + 13.1 * h, negocio->qtde, inversa, true);
    p.Texto(5, T + 13.1 * h, negocio->preco, inversa, true);
    b.PrecoLinha[10] = NumeroDoTexto(negocio->preco);
    if (b.PrecoLinha[10] > 0) {
      const std::string p100 = Centavos(b.PrecoLinha[10]);
      // The last trade was at a price where the user has a click order on either side. Clearing
      // the stamp lets the next paint read the orders again within the same second.
      if (!p.Ordem("V|" + p100).empty() ||
          !p.Ordem("C|" + p100).empty()) {
        b.CarimboOrdens = 0;
        b.pedeComando = true;
      }
    }
  }
  t.DefineCorPreenchimento(p.barra);
  // Index 10 stands for the band, whose two buttons propose market orders.
  b.linhas.push_back({T + 13 * h, T + 14.2 * h, 10});
  DesenhaBotaoSeta(t, b, 6.5, T + 13.2 * h, 8.5, T + 14.0 * h, RgbLivro(255, 0, 0), "");
  DesenhaBotaoSeta(t, b, 9.5, T + 13.2 * h, 11.5, T + 14.0 * h, RgbLivro(0, 255, 0), "");
}

// The rows, at most ten a side.
void DesenhaLinhasBoleta(PinturaBoleta& p) {
  const ListasLivro& l = p.l;
  const double h = p.h, T = p.T;
  const int linhas = std::min(l.numLinhas, kLinhasPorLado);
  // Where a row without a level lies, so that a click on it can say why it
  // sends nothing.
  const double passoVenda = 1.3 * 1.01 * h;
  for (int i = 1; i <= kLinhasPorLado; ++i) {
    // A level counts as empty when it is beyond the rows shown or when that side's list is
    // shorter: with 3 buys and 5 sells, buy levels 4 to 10 and sell levels 6 to 10 go to vazias.
    if (i > linhas || static_cast<int>(l.compra.size()) < i) {
      const double y = (1.3 * i + 13) * h + T;
      p.b.vazias.push_back({y, y + h, 10 + i});
    }
    if (i > linhas || static_cast<int>(l.venda.size()) < i) {
      const double y = (10 - i) * passoVenda + T;
      p.b.vazias.push_back({y, y + h, 10 - i});
    }
  }
  for (int i = 1; i <= linhas; ++i) {
    // Buy before sell at each level, since the first sell row needs the best buy's text.
    if (static_cast<int>(l.compra.size()) >= i) p.LinhaCompra(i);
    if (static_cast<int>(l.venda.size()) >= i) p.LinhaVenda(i, passoVenda);
  }
}

// The footer: the lot, the click orders' position and the symbol's, the
// signatures the next paint compares with, the book's pressure; returns
// where the list of orders starts.
double DesenhaRodapeBoleta(PinturaBoleta& p, const DadosBoleta& d) {
  Canvas& t = p.t;
  ContextoLivro& c = p.c;
  EstadoLivro& e = p.e;
  const Cor tinta = p.tinta;
  const double h = p.h;
  const double y0 = 33 * t.AlturaTexto("A");
  p.Texto(2, y0, "Lote: " + TextoNumero(d.lote), tinta, false);
  DesenhaBotaoSeta(t, p.b, 0.5, y0, 1.5, y0 + h, tinta, "");
  DesenhaBotaoSeta(t, p.b, 4.5, y0, 5.5, y0 + h, tinta, "");
  t.DefineCorCaneta(tinta);
  t.DefineNegrito(true);
  auto posicao = [](const ResultadoFinanceiro& f) {
    if (!f.valor) return std::string("R$ —");
    return "R$ " + FormataNumero(*f.valor, 2) + "  (" + TextoNumero(f.ValorBoleta) + ")";
  };
  const FontesLote fontes = FontesLoteDasConfiguracoes(c.janela);
  const std::string fechamento = TextoNumero(d.ultimoFech);
  // The first query covers the orders clicked in this window, the second the symbol as a whole
  // under "PAPEL".
  const ResultadoFinanceiro r1 =
      FinanceiroGlobal(fontes, c.simbolo + "_bclickgraf" + std::to_string(c.janela), "", c.simbolo, fechamento);
  const ResultadoFinanceiro r2 = FinanceiroGlobal(fontes, "PAPEL", c.simbolo, c.simbolo, fechamento);
  p.Texto(7, y0, posicao(r1), tinta, false);
  const double yGeral = y0 + 0.5 * h + h;
  p.Texto(0.5, yGeral, "Posição Geral no Ativo", tinta, false);
  // Two absent values count as equal; otherwise both value and quantity must agree before the
  // second figure is replaced by "=idem=".
  const bool igual = r1.valor == r2.valor && (!r1.valor || r1.ValorBoleta == r2.ValorBoleta);
  if (igual)
    p.Texto(8, yGeral, "=idem=", tinta, false);
  else
    p.Texto(7, yGeral, posicao(r2), tinta, false);
  t.DefineNegrito(false);
  // The rows have already been compared with the old signatures, which were read when
  // PinturaBoleta was built; from here on the saved ones describe this paint.
  GravaSeMudou(kAplicacao, SecaoLivro("OrdensAnt", c.janela), "Ordens", p.l.assinatura);
  GravaSeMudou(kAplicacao, SecaoLivro("PrimoC", c.janela), "PrimoC", p.l.primoC);
  GravaSeMudou(kAplicacao, SecaoLivro("PrimoV", c.janela), "PrimoV", p.l.primoV);
  // Compares the totals at the best prices with those of the previous paint, so the stored totals
  // may be replaced only after this call.
  const int estado = EstadoPressao(p.totalC, p.totalV, e.qtdCompraTopoAnt, e.qtdVendaTopoAnt);
  // A last price that is not positive is passed as null.
  c.seta = FiltraPressao(estado, p.melhorC, p.melhorV, c.ultimo > 0 ? &c.ultimo : nullptr);
  e.qtdCompraTopoAnt = p.totalC;
  e.qtdVendaTopoAnt = p.totalV;
  return yGeral + 2 * h;
}

// The router's open click orders of the day (ColOrdens), from y down.
void DesenhaOrdensBoleta(PinturaBoleta& p, double y) {
  const Cor tinta = p.tinta;
  p.Texto(0.5, y, "C/V", tinta, false);
  p.Texto(2, y, "Preço", tinta, false);
  p.Texto(4.5, y, "Qtde", tinta, false);
  p.Texto(7, y, "Nº Ord", tinta, false);
  y += p.h;
  if (p.b.ColOrdens.empty()) p.Texto(1, y, "Sem ordens até o momento", tinta, false);
  for (const auto& item : p.b.ColOrdens) {
    const Cor cor = item[0] == 'C' ? RgbLivro(0, 128, 128) : RgbLivro(255, 0, 0);
    std::vector<std::string> campos;
    size_t i = 0;
    // Cuts at the first three bars and leaves the rest as the order number. A missing bar moves i
    // to the end, so campos still gets four entries, the later ones empty.
    for (int k = 0; k < 3; ++k) {
      const size_t j = item.find('|', i);
      campos.push_back(item.substr(i, j == npos ? npos : j - i));
      i = j == npos ? item.size() : j + 1;
    }
    campos.push_back(item.substr(std::min(i, item.size())));
    p.Texto(0.75, y, campos[0], cor, false);
    p.Texto(1.5, y, campos[1], cor, false);
    p.Texto(4, y, campos[2], cor, false);
    p.Texto(6.5, y, campos[3], cor, false);
    y += p.h;
  }
}

}  // namespace

// Runs one paint from message to finished ladder. When the message gives no ladder it returns
// before the drawing steps, and mostra and tiquePintura are not set here.
void EmPe(ContextoLivro& c, EstadoLivro& e, EstadoBoleta& b, const DadosBoleta& d, std::string_view msg) {
  Canvas& t = c.tela;
  // Milliseconds since midnight; CarregaOrdens gets it in seconds.
  const double t0 = std::round((c.agora.hora * 3600 + c.agora.minuto * 60 + c.agora.segundo) * 1000.0 +
                               c.agora.milissegundo);
  if (CarregaOrdens(b, c.simbolo, c.janela, d.dataBarra, t0 / 1000)) b.pedeComando = true;
  // Done before the message is read: if the paint stops early, the old rows keep their areas but
  // have price 0, so a click on them is refused and not sent at an old price.
  b.PrecoLinha.fill(0);
  const bool claro = LivroClaro(c);
  b.claro = claro;
  t.DefineCorFundo(claro ? (e.livroCruzado ? RgbLivro(0, 255, 255) : RgbLivro(255, 255, 255))
                         : (e.livroCruzado ? RgbLivro(0, 0, 128) : RgbLivro(0, 0, 0)));
  const Cor oliva = claro ? RgbLivro(128, 128, 0) : RgbLivro(255, 255, 0);
  const Cor teal = claro ? RgbLivro(0, 128, 128) : RgbLivro(0, 255, 255);
  // Everything of the message is read before anything is drawn.
  const std::optional<LeituraBoleta> lida = LeMensagemBoleta(c, e, b, msg, oliva);
  if (!lida) return;
  PinturaBoleta p(c, e, b, lida->listas, d.dataBarra);
  DesenhaCabecalhoBoleta(p, *lida, oliva, teal);
  DesenhaFaixaNegocio(p, lida->negocio);
  DesenhaLinhasBoleta(p);
  // The footer is drawn first, as the argument, and returns the height where the order list
  // begins.
  DesenhaOrdensBoleta(p, DesenhaRodapeBoleta(p, d));
  // The paint time, for the accounts the setting names.
  const std::string contas = ";" + LeConfig(kAplicacao, kSecaoPref, "ContasTempoBoleta") + ";";
  // Both sides are wrapped in semicolons so that a whole code has to match: "12" is not found in
  // ";112;".
  if (!d.logCodigo.empty() && contas.find(";" + d.logCodigo + ";") != npos) {
    const double agora = (c.agora.hora * 3600 + c.agora.minuto * 60 + c.agora.segundo) * 1000.0 + c.agora.milissegundo;
    p.Texto(0.02, -0.02, FormataNumero(agora - t0, 0) + " ms", p.tinta, false);
  }
  b.tiquePintura = c.tique;
  c.mostra = true;
}

// Turns a point of the painted ladder into an order proposal without sending it. The result has
// ordem set when a price exists; otherwise motivo may hold the reason to show.
AlvoClick AlvoDoClique(const EstadoBoleta& b, double x, double y) {
  AlvoClick a;
  const LinhaPintada* linha = nullptr;
  for (const auto& l : b.linhas)
    if (y >= l.y1 && y < l.y2) linha = &l;
  // A level without an offer gets an explanation; a point in a gap between rows, or outside them,
  // gets none.
  if (!linha) {
    for (const auto& l : b.vazias)
      if (y >= l.y1 && y < l.y2) a.motivo = kSemOfertaNoNivel;
    return a;
  }
  a.posicao = linha->posicao;
  a.y1 = linha->y1;
  a.y2 = linha->y2;
  const int p = linha->posicao;
  if (p == 10) {
    // The left half of the band shows the last trade and proposes nothing.
    if (x < 6) return a;
    const bool compra = x >= 9;
    a.lado = compra ? 0 : 1;
    // A market order takes the price of the farthest level of the other side: entry 0, the tenth
    // sell, for a buy and entry 20, the tenth buy, for a sell. With fewer than ten levels there
    // that entry is 0 and the click is refused below.
    a.preco = b.PrecoLinha[compra ? 0 : 20];
    a.previa = compra ? "COMPRA A MERCADO" : "VENDA A MERCADO";
  } else {
    const bool venda = p < 10;
    const bool stop = x >= 9;
    a.stop = stop ? 1 : 0;
    // 1 is a sell, 0 a buy. A normal click follows the row's side and a stop reverses it: on a
    // sell row (p below 10) the stop gives 0, on a buy row 1.
    a.lado = venda != stop ? 1 : 0;
    a.preco = b.PrecoLinha[p];
    a.previa = std::string(stop ? "STOP " : "") + (a.lado ? "VENDA" : "COMPRA") + "  " + FormataNumero(a.preco, 2);
  }
  // Written as a negation so that a price that is not a number is refused as well as zero.
  if (!(a.preco > 0)) {
    a.motivo = kSemOfertaNoNivel;
    return a;
  }
  a.ordem = true;
  return a;
}

}  // namespace qv
