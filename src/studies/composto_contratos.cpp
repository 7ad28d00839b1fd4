// The signal product's futures study (DesenhaSinalContratos): the signals of
// the product's feed mapped onto an intraday chart of the index or dollar
// futures and registered as the chart's signals; the older family also draws
// its position in the pane.
#include "studies/composto_contratos.h"

#include "chart/pintura/sinais_estrategia.h"
#include "common/conversoes.h"
#include "indicadores/sinal_contratos_kernel.h"
#include "studies/compostos_quadro.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

namespace {

// Ties a caption to its row in the feed's table and to the ticker prefix of the contract it may be
// shown on.
struct LinhaAtual {
  std::string_view legenda;
  int linha;
  std::string_view prefixo;
};

constexpr LinhaAtual kFamiliaAtual[] = {
    {". Varelux Compra XX", 0, "WIN"}, {". Varelux Compra 1", 1, "WIN"},  {". Varelux Compra 2", 2, "WIN"},
    {". Varelux Compra 3", 3, "WIN"},  {". Varelux Compra 4", 4, "WIN"},  {". Varelux Compra X", 5, "WIN"},
    {". Varelux Compra N1", 6, "WIN"}, {". Varelux Compra N2", 7, "WIN"}, {". Varelux Compra NX", 8, "WIN"},
    {". Varelux Dólar", 9, "DOL"},     {". Varelux Dólar Sexta", 10, "DOL"},
};

constexpr std::string_view kAguardando = " Aguardando o primeiro sinal do dia, mantenha este gráfico ABERTO.";

bool Contem(std::string_view t, std::string_view p) { return t.find(p) != std::string_view::npos; }

// Replaces every occurrence of `de`. The position moves past the inserted text, so a replacement
// that itself contains `de` is not replaced again. `de` must not be empty, or the search would
// match for ever.
std::string Troca(std::string t, std::string_view de, std::string_view para) {
  for (size_t p = 0; (p = t.find(de, p)) != std::string::npos; p += para.size()) t.replace(p, de.size(), para);
  return t;
}

// A message in the pane: a line down, magenta, 12 points, bold; then the
// pane's style back.
void Mensagem(ContextoPintura& c, QuadroComposto& q, const std::string& texto) {
  Canvas& p = q.P2();
  // A line below the title, from the pane's left edge.
  p.DefinePontoAtual(p.EscalaEsquerda(), p.PontoAtualY() + p.AlturaTexto("A"));
  // Only the font size is saved and put back; bold and pen colour return to fixed values, not to
  // what they were before the call.
  const double tamanho = p.FonteAtual().tamanho;
  p.DefineCorCaneta(0xFF00FF);
  p.DefineTamanhoFonte(12);
  p.DefineNegrito(true);
  p.Imprime(texto);
  p.DefineTamanhoFonte(tamanho);
  p.DefineNegrito(false);
  p.DefineCorCaneta(c.zqBlack());
}

// The bars' times as yyyymmddhhmm (a daily bar at 0000).
std::vector<int64_t> TemposDasBarras(const SerieBarras& s) {
  const size_t tam = s.Fechs().size();
  std::vector<int64_t> t(tam, 0);
  // Dropping the last two digits of the hour leaves hours and minutes: 93000 becomes 930. The
  // twelve-digit result does not fit in 32 bits, hence int64_t. Element 0 stays 0, because bars
  // count from 1.
  for (int i = 1; i < static_cast<int>(tam); ++i)
    t[static_cast<size_t>(i)] = int64_t{s.Dia(i)} * 10000 + (s.TemHora(i) ? s.Hora(i) / 100 : 0);
  return t;
}

// Registers the study's signals for one pass over the chart. The bought and sold flags are handed
// to each mark call, so a single instance must serve the whole pass, with the bars in ascending
// order. The stop value is kept in the window's readings instead, shared with the rest of the
// window.
class Registrador {
 public:
  Registrador(ContextoPintura& c, double W, int k) : c_(c), W_(W), k_(k) {}
  void Registra(int i, double sinal, double preco) {
    // `k_` indexes the per-pane counters unchecked; PintaSinalContratos has already limited it to
    // 0..2.
    ++c_.j.leituras.registrosPainel[static_cast<size_t>(k_)];
    int& estopa = c_.j.leituras.SaidaStop;
    if (sinal > 0) MarcaSinalCompra(c_, i, k_, comprado_, vendido_, estopa, W_, preco);
    else if (sinal < 0) MarcaSinalVenda(c_, i, k_, comprado_, vendido_, estopa, W_, preco);
    else MarcaSinalZera(c_, i, k_, comprado_, vendido_, estopa, W_, preco);
  }

 private:
  ContextoPintura& c_;
  double W_;
  int k_;
  bool comprado_ = false, vendido_ = false;
};

void FamiliaAtual(ContextoPintura& c, double W, QuadroComposto& q, const LinhaAtual& l, int k,
                  FonteSinaisProduto& fonte) {
  fonte.LigaTabela();
  const SinaisProduto s = fonte.Le();
  // An empty feed text ends the study silently, without a message in the pane.
  if (s.texto.empty()) return;
  const auto& linha = s.tabela[static_cast<size_t>(l.linha)];
  const std::string serie = linha[0];
  const std::string esperado = std::string(l.prefixo) + serie;
  // The mini and the full contract show the same signals.
  const std::string titulo = Troca(Troca(c.j.grafico.valores.titulo, "IND", "WIN"), "WDO", "DOL");
  // The expected code is the prefix plus the row's series code. For a WIN row with series code X,
  // a title containing INDX passes because it was rewritten to WINX, while WDOX becomes DOLX and
  // gets the message.
  if (!Contem(titulo, esperado)) {
    const bool dolar = l.prefixo == "DOL";
    Mensagem(c, q,
             Maiusculas(" Ativo não cadastrado para este estudo, utilize os códigos " +
                        std::string(dolar ? "DOL" : "WIN") + serie + " ou " + (dolar ? "WDO" : "IND") + serie));
    return;
  }
  // Columns 1 and 3 must both be empty for the waiting message; one of them filled is enough to go
  // on.
  if (linha[1].empty() && linha[3].empty()) {
    Mensagem(c, q, Maiusculas(kAguardando));
    return;
  }
  const SerieBarras& b = c.serie;
  const std::vector<int64_t> tempos = TemposDasBarras(b);
  std::vector<double> sinal(tempos.size()), preco(tempos.size());
  // Rows 9 and 10 are the dollar captions, so the comparison with 9 tells the kernel which
  // contract it works on. Reordering kFamiliaAtual's row numbers would break it.
  CalculaSinalContratos({b.Aberts(), b.Maximos(), b.Minimos(), b.Fechs()}, tempos, s.dia,
                        {linha[1], linha[2], linha[3], linha[4]}, l.linha >= 9, sinal, preco);
  Registrador r(c, W, k);
  for (int i = 1; i <= q.N(); ++i) r.Registra(i, sinal[static_cast<size_t>(i)], preco[static_cast<size_t>(i)]);
}

void FamiliaAntiga(ContextoPintura& c, double W, QuadroComposto& q, int variante, int k,
                   FonteSinaisProduto& fonte) {
  fonte.AcertaFluxoAntigo();
  const SinaisProduto s = fonte.Le();
  // Tested before the legs, so that a broken connection is reported as such and not as a wait for
  // the first signal.
  if (s.falhaConexaoAntiga) {
    Mensagem(c, q,
             Maiusculas(" Erro na conexão do sinal Varelux - se não voltar em alguns segundos reinicie o ZQ."));
    return;
  }
  // Variants run from 1 to 5 and the arrays from 0, so ". Varelux X" (5) reads element 4. The sell
  // leg is required to go on; the buy leg is passed to the kernel without a check.
  const std::optional<PernaAntigaVX> venda = LePernaAntigaVX(s.vendasAntigas[static_cast<size_t>(variante - 1)]);
  if (s.serieAntiga.empty() || !venda) {
    Mensagem(c, q, Maiusculas(kAguardando));
    return;
  }
  const std::string& t = c.j.grafico.tagTicker;
  // Here the whole ticker must match, unlike the current family, which looks for the code anywhere
  // in the title.
  if (t != "WIN" + s.serieAntiga && t != "IND" + s.serieAntiga) {
    Mensagem(c, q,
             " Este estudo só pode ser visualizado nos gráficos intraday (recomendado: 6 min) de 'WIN" +
                 s.serieAntiga + "' ou 'IND" + s.serieAntiga + "'.");
    return;
  }
  const SerieBarras& b = c.serie;
  const std::vector<int64_t> tempos = TemposDasBarras(b);
  std::vector<double> sinal(tempos.size()), preco(tempos.size()), estado(tempos.size());
  CalculaSinalContratosAntigo({b.Aberts(), b.Maximos(), b.Minimos(), b.Fechs()}, tempos, *venda,
                              LePernaAntigaVX(s.comprasAntigas[static_cast<size_t>(variante - 1)]),
                              q.fVar()[0] == 1, sinal, preco, estado);
  // The range is fixed at -1 to 0, since no value widens it later.
  q.Inicia(0, -1);
  Registrador r(c, W, k);
  // Goes through Registrador instead of the pane's own Sinal, because each signal here carries a
  // price.
  for (int i = 1; i <= q.N(); ++i) r.Registra(i, sinal[static_cast<size_t>(i)], preco[static_cast<size_t>(i)]);
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(estado, i, 0x808000, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

}  // namespace

// The match is exact, so ". Varelux 3" gives 3 while ". Varelux 10" gives 0, which the painter
// takes as nothing to draw.
int VarianteAntigaVX(std::string_view legenda) {
  for (int v = 1; v <= 4; ++v)
    if (legenda == ". Varelux " + std::to_string(v)) return v;
  return legenda == ". Varelux X" ? 5 : 0;
}

void PintaSinalContratos(ContextoPintura& c, double W, std::string_view legenda, int k, FonteSinaisProduto& fonte) {
  // Must come first: `k` is later used as an array index.
  if (k < 0 || k > 2) return;
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  // The capital after the name separates the families: C and D open the current captions. The
  // branch returns even when no row matches, so an unknown caption of this kind draws nothing and
  // never reaches the older family.
  if (Contem(legenda, "Varelux C") || Contem(legenda, "Varelux D")) {
    for (const LinhaAtual& l : kFamiliaAtual)
      if (l.legenda == legenda) FamiliaAtual(c, W, q, l, k, fonte);
    return;
  }
  // ". Varelux Light" and any other caption draw nothing.
  if (const int v = VarianteAntigaVX(legenda)) FamiliaAntiga(c, W, q, v, k, fonte);
}

}  // namespace qv
