/*
 * Paints the order book on a 12 by 12 scale, buy orders in the left half and sell orders in the
 * right, under a title and a bar of the two sides' shares. DesenhaLivro turns a message into
 * lists, draws the header and hands the rows to PintaLinhas, which colours them by comparing with
 * the signature and best rows stored by the paint before. That stored text is replaced after the
 * rows are drawn, so the order of reading, painting and saving matters. The quantities at the best
 * prices then feed EstadoPressao and FiltraPressao, which choose the pressure marker.
 */
#include "trading/book/desenha_livro.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "trading/book/listas_livro.h"
#include "trading/book/negocios_livro.h"
#include "trading/book/textos_livro.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Red is the low byte: 128 + 64 * 256 = 16512. Quantidade stores it in tagQtde as text and tests
// for it to choose plain, not bold, print.
constexpr Cor kCorSemMudanca = 16512;  // (128,64,0): the quantity has not changed

// The colours of one paint. The constructor fills it by position, so the order of the fields must
// match the list there.
struct Esquema {
  bool claro;
  Cor linha, barra, novo, moldura, contorno, textoQtde;
};

// One paint of the rows: the state of Part of the row loop.
class PintaLinhas {
 public:
  // The best rows of the last paint are read here, so the object must be built before DesenhaLivro
  // saves the new ones. The lists and the old signature are held by reference and must outlive it.
  PintaLinhas(ContextoLivro& c, EstadoLivro& e, const ListasLivro& l, const std::string& anterior, bool livro)
      : c_(c), e_(e), t_(c.tela), l_(l), ant_(anterior), livro_(livro) {
    const bool claro = LivroClaro(c);
    es_ = {claro,
           claro ? RgbLivro(0, 0, 0) : RgbLivro(255, 255, 255),
           claro ? RgbLivro(192, 192, 255) : RgbLivro(128, 64, 0),
           claro ? RgbLivro(0, 255, 255) : RgbLivro(0, 0, 255),
           claro ? RgbLivro(255, 255, 255) : RgbLivro(0, 0, 0),
           RgbLivro(128, 64, 0),
           claro ? RgbLivro(0, 0, 0) : RgbLivro(255, 255, 255)};
    primoCGuardado_ = LeRegistroLivro(kAplicacao, SecaoLivro("PrimoC", c.janela), "PrimoC");
    primoVGuardado_ = LeRegistroLivro(kAplicacao, SecaoLivro("PrimoV", c.janela), "PrimoV");
  }

  void Pinta(double inicio) {
    h_ = t_.AlturaTexto("P");
    double topo = inicio;
    for (int i = 1; i <= l_.numLinhas; ++i) {
      // Where the trades share the picture, at most 20 rows are painted, however long the lists
      // are.
      if (!livro_ && i > 20) break;
      // A row the picture's bottom would cut is not drawn.
      if (topo + h_ > 12) break;
      // Buy goes before sell: Compra of row 1 leaves melhorCompraTexto_, which Venda of row 1
      // compares with its own price.
      Compra(i, topo);
      Venda(i, topo);
      // A third of a text line separates the rows: with h_ = 0.3 the step is 0.4, or 0.7 when
      // names take a second line.
      topo += (c_.nomeCompleto ? 2 : 1) * h_ + h_ / 3;
    }
  }

  // Results for DesenhaLivro, valid after Pinta. They come from painted rows alone: a row cut by
  // the bottom adds nothing to the quantities.
  double melhorCompra = 0, melhorVenda = 0, qtdCompra = 0, qtdVenda = 0;

 private:
  // The key that finds a row in the old signature. In the summary it is price plus side, "3250"
  // and 'C' giving "3250C", so that one price on both sides stays two entries.
  std::string Chave(const CamposLinhaLivro& f, char lado) const {
    return c_.resumo ? f.preco + lado : f.campo3;
  }

  // Steps 9 to 11 of a half row: the bar's border, the bar and the quantity.
  void Quantidade(const std::string& chave, double q, double xBarra, double xTexto) {
    t_.DefineCorCaneta(es_.contorno);
    const size_t k = indice_.ProcuraEntrada(chave);
    const size_t tamanhoProcura = chave.size() + 2;
    // A row without an old entry, or with an unreadable old quantity, leaves tagQtde alone: its
    // text takes the colour set by the last row that could be compared, even one of an earlier
    // paint.
    if (k == npos) {
      t_.DefineCorPreenchimento(es_.barra);
    } else {
      const size_t inicio = k + tamanhoProcura;
      // The old quantity starts two characters past the key's length and runs to the next ')'.
      // Without one the count is huge and substr stops at the end of the text.
      std::string antes = ant_.substr(inicio, ant_.find(')', inicio) - inicio);
      std::erase(antes, '-');
      std::erase(antes, '(');
      if (const auto v = LeNumero(antes)) {
        // The pen colours the bar's border and the tag colours the number; on the light scheme
        // they differ, a rise giving a green border and a blue number.
        if (q > *v) {
          t_.DefineCorCaneta(es_.claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0));
          e_.tagQtde = std::to_string(es_.claro ? RgbLivro(0, 0, 255) : RgbLivro(0, 255, 0));
        } else if (q < *v) {
          t_.DefineCorCaneta(es_.claro ? RgbLivro(128, 128, 0) : RgbLivro(255, 255, 0));
          e_.tagQtde = std::to_string(es_.claro ? RgbLivro(255, 0, 0) : RgbLivro(255, 255, 0));
        } else {
          e_.tagQtde = std::to_string(kCorSemMudanca);
        }
      }
    }
    t_.DefineEstiloPreench(EstiloPreenchimento::Solido);
    // The largest quantity of the lists gets a bar 2 units wide: 300 against a largest of 600 is 1
    // unit, from x = 2 to 3 on the buy side. The test avoids dividing by zero.
    if (l_.maiorQtde > 0) t_.Caixa(xBarra, topo_, xBarra + 2 * q / l_.maiorQtde, topo_ + h_, t_.CorCaneta(), false);
    const auto tag = LeInteiro(e_.tagQtde);
    if (tag && *tag != kCorSemMudanca) {
      t_.DefineCorCaneta(static_cast<Cor>(*tag));
      t_.DefineNegrito(true);
    } else if (tag) {
      t_.DefineCorCaneta(es_.textoQtde);
      t_.DefineNegrito(false);
    } else {
      t_.DefineCorCaneta(es_.contorno);
      t_.DefineNegrito(false);
    }
    const bool btc = c_.simbolo.starts_with("BTC");
    const double tamanho = t_.FonteAtual().tamanho;
    if (btc) t_.DefineTamanhoFonte(tamanho * 0.8);
    t_.DefinePontoAtualY(topo_);
    // For BTC symbols the number is formatted from the message's own text, not from q, so Compra
    // and Venda must set qtdeTexto_ before they call this.
    ImprimeCentro(t_, xTexto, btc ? TextoQtdeBTC(qtdeTexto_) : TextoQtdeLivro(q));
    if (btc) t_.DefineTamanhoFonte(tamanho);
    t_.DefineNegrito(false);
  }

  void Caixa(double x, double y, double largura, double altura, Cor borda, Cor fundo) {
    t_.DefineCorCaneta(borda);
    t_.DefineCorPreenchimento(fundo);
    t_.DefineEstiloPreench(EstiloPreenchimento::Solido);
    t_.Caixa(x, y, x + largura, y + altura, borda, false);
    // Quantidade sets the fill itself only when it finds no old entry; otherwise it uses the
    // current one. Without this line a bar after a marked row would take the mark's colour.
    t_.DefineCorPreenchimento(es_.barra);
  }

  void Compra(int i, double topo) {
    topo_ = topo;
    t_.DefinePontoAtual(0, topo);
    if (static_cast<int>(l_.compra.size()) < i) {
      ImprimeLinha(t_, "");
      return;
    }
    // The result is used without a test: the lists must hold only lines that CamposDaLinha can
    // split. Venda relies on the same.
    const CamposLinhaLivro f = *CamposDaLinha(l_.compra[i - 1]);
    const std::string chave = Chave(f, 'C');
    if (i == 1) melhorCompraTexto_ = f.preco;
    const double v = LeNumero(f.preco).value_or(0);
    const double q = LeNumero(f.quantidade).value_or(0);
    // Zero means no price taken yet, so the first row sets the best price. Later rows at that
    // price add up: 100 and 200 give qtdCompra 300.
    if (melhorCompra == 0) melhorCompra = v;
    if (v == melhorCompra) qtdCompra += q;
    qtdeTexto_ = f.quantidade;
    // The box is drawn before any text of the row, as its solid fill would cover it.
    if (indice_.Procura(chave) == npos) {
      Caixa(0, topo, 5.9, h_, es_.novo, es_.novo);
    } else if (i == 1 && primoCGuardado_.find('-') != npos) {
      // The best row was already in the book, so it may have come up because a better one left.
      // With 3250 saved and 3249 now first, the summary frames it in red. Outside the summary an
      // equal price counts too, provided the saved row differs.
      const std::string atual = ParteDoPreco(l_.primoC), guardado = ParteDoPreco(primoCGuardado_);
      const bool marca = c_.resumo ? atual < guardado : primoCGuardado_ != l_.primoC && atual <= guardado;
      if (marca) Caixa(0, topo - 0.05, 5.9, h_ + 0.1, RgbLivro(255, 0, 0), es_.moldura);
    }
    const std::string preco = TextoPrecoLivro(f.preco, 999999);
    // The colour changes with the price, so neighbouring rows at one price look like a group:
    // 32,50, 32,50, 32,49, 32,48 come out green, green, second colour, green.
    if (preco != precoCompraAnt_) {
      const bool primeiro = corCompra_ == RgbLivro(0, 255, 0) || corCompra_ == RgbLivro(0, 128, 0);
      corCompra_ = primeiro ? (es_.claro ? RgbLivro(0, 0, 255) : RgbLivro(0, 192, 192))
                            : (es_.claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0));
      precoCompraAnt_ = preco;
    }
    t_.DefineCorCaneta(corCompra_);
    auto [nome, resto] = CortaNomeCorretora(t_, f.corretora);
    t_.DefinePontoAtual(c_.codigos ? 0.5 : 0, topo);
    ImprimeLinha(t_, nome);
    if (!resto.empty() && c_.nomeCompleto) {
      ImprimeLinha(t_, resto);
      SobeLinha(t_);
    }
    Quantidade(chave, q, 2, 3);
    // Quantidade leaves its own pen colour and a moved position, so both are set again before the
    // price.
    t_.DefineCorCaneta(corCompra_);
    t_.DefinePontoAtualY(topo);
    ImprimeCentro(t_, 5, preco);
  }

  void Venda(int i, double topo) {
    topo_ = topo;
    if (static_cast<int>(l_.venda.size()) < i) {
      if (c_.nomeCompleto) ImprimeLinha(t_, "");
      return;
    }
    const CamposLinhaLivro f = *CamposDaLinha(l_.venda[i - 1]);
    // An equal or crossed best pair is marked on the centre line. livroCruzado is set after this
    // paint has chosen its background, so it tints the next one.
    if (i == 1) {
      t_.DefineCorCaneta(corCompraInicial());
      t_.DefineNegrito(false);
      if (f.preco == melhorCompraTexto_) {
        t_.DefinePontoAtual(6 - t_.LarguraTexto("=") / 3, topo);
        ImprimeLinha(t_, "=");
        e_.livroCruzado = true;
      } else if (melhorCompraTexto_ > f.preco) {
        t_.DefinePontoAtualY(topo);
        ImprimeCentro(t_, 6, "<>");
        e_.livroCruzado = true;
      } else {
        e_.livroCruzado = false;
      }
    }
    const std::string chave = Chave(f, 'V');
    const double v = LeNumero(f.preco).value_or(0);
    const double q = LeNumero(f.quantidade).value_or(0);
    if (melhorVenda == 0) melhorVenda = v;
    if (v == melhorVenda) qtdVenda += q;
    qtdeTexto_ = f.quantidade;
    if (indice_.Procura(chave) == npos) {
      Caixa(6.1, topo, 11.9, h_, es_.novo, es_.novo);
    } else if (i == 1 && primoVGuardado_.find('-') != npos) {
      // The mirror of the buy side: here a higher best price is what gets the frame, in green.
      const std::string atual = ParteDoPreco(l_.primoV), guardado = ParteDoPreco(primoVGuardado_);
      const bool marca = c_.resumo ? atual > guardado : primoVGuardado_ != l_.primoV && atual >= guardado;
      if (marca)
        Caixa(6.1, topo - 0.05, 11.9, h_ + 0.1, es_.claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0), es_.moldura);
    }
    const std::string preco = TextoPrecoLivro(f.preco, 0);
    // Red and orange alternate as the buy colours do; the starting value of corVenda_ is not red,
    // so the first price is red.
    if (preco != precoVendaAnt_) {
      corVenda_ = corVenda_ == RgbLivro(255, 0, 0) ? RgbLivro(255, 128, 0) : RgbLivro(255, 0, 0);
      precoVendaAnt_ = preco;
    }
    t_.DefineCorCaneta(corVenda_);
    t_.DefineNegrito(false);
    t_.DefinePontoAtualY(topo);
    ImprimeCentro(t_, 7, preco);
    Quantidade(chave, q, 8, 9);
    t_.DefineCorCaneta(corVenda_);
    auto [nome, resto] = CortaNomeCorretora(t_, f.corretora);
    const double x = c_.codigos ? 11 : 10;
    t_.DefinePontoAtual(x, topo);
    ImprimeLinha(t_, nome);
    if (c_.nomeCompleto) {
      t_.DefinePontoAtualX(x);
      ImprimeLinha(t_, resto);
    }
  }

  Cor corCompraInicial() const { return es_.claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0); }

  ContextoLivro& c_;
  EstadoLivro& e_;
  Canvas& t_;
  const ListasLivro& l_;
  const std::string& ant_;
  // Built from ant_, so it must stay declared after it: members are initialised in the order of
  // declaration.
  AssinaturaAnterior indice_{ant_};
  bool livro_;
  Esquema es_{};
  std::string primoCGuardado_, primoVGuardado_;
  // topo_ and qtdeTexto_ belong to the half row in progress and pass its top and quantity text to
  // Quantidade.
  double h_ = 0, topo_ = 0;
  std::string melhorCompraTexto_, precoCompraAnt_, precoVendaAnt_, qtdeTexto_;
  Cor corCompra_ = 0xFFFFFFFF, corVenda_ = 0xFFFFFFFF;
};

}  // namespace

// Compares the quantities at the best buy (b) and best sell (s) with those of the paint before
// (pb, ps). The larger side wins outright, 1 for buying and 2 for selling; the past counts only on
// a tie.
int EstadoPressao(double b, double s, double pb, double ps) {
  if (b > s) return 1;
  if (b < s) return 2;
  // From here b equals s, and the sign tells which side was larger before. From 100/300 to 200/200
  // the buyers caught up while the sellers shrank: 1. From 300/100 to 100/100 the buyers fell
  // back: 2.
  const double saldo = pb - ps;
  const bool ambos = (b > pb && s > ps) || (b < pb && s < ps);
  // When both sides moved the same way, the larger change wins: from 100/300 to 400/400 buying
  // grew by 300 and selling by 100, giving 1.
  const int porDiferenca = (s - ps) < (b - pb) ? 1 : 2;
  if (saldo < 0) {
    if (b > pb && s <= ps) return 1;
    if (s > ps && b <= pb) return 2;
    return ambos ? porDiferenca : 0;
  }
  if (saldo > 0) {
    if (b < pb && s >= ps) return 2;
    if (s < ps && b >= pb) return 1;
    return ambos ? porDiferenca : 0;
  }
  return 0;
}

// Drops a mark the last price does not bear out: buying needs the best sell above it, selling the
// best buy below it. Without a last price the answer is 0.
int FiltraPressao(int estado, double melhorCompra, double melhorVenda, const double* ultimo) {
  if (!ultimo) return 0;
  // The rows' prices are in hundredths, so 32.50 becomes 3250. Rounding removes the tiny error of
  // the product, which would upset the comparison of equal prices.
  const double l = std::round(*ultimo * 100);
  if (estado == 1 && melhorVenda <= l) return 0;
  if (estado == 2 && melhorCompra >= l) return 0;
  return estado;
}

// Each early return decides what the message may change: e.memoria takes the new sequence state
// only where the message is accepted, and c.mostra is set only where there is something to show.
void DesenhaLivro(ContextoLivro& c, EstadoLivro& e, std::string_view msg) {
  Canvas& t = c.tela;
  const std::string chave = ChaveVisaoLivro(c.resumo, c.simbolo);
  const TipoMensagemLivro tipo = TipoDaMensagem(msg);
  if (tipo == TipoMensagemLivro::Outra) return;
  const bool claro = LivroClaro(c);
  const Cor fundo = claro ? (e.livroCruzado ? RgbLivro(0, 255, 255) : RgbLivro(255, 255, 255))
                          : (e.livroCruzado ? RgbLivro(0, 0, 128) : RgbLivro(0, 0, 0));
  const Cor titulo = claro ? RgbLivro(128, 128, 0) : RgbLivro(255, 255, 0);
  const Cor rotuloCompra = claro ? RgbLivro(0, 128, 0) : RgbLivro(0, 255, 0);
  const Cor vermelho = RgbLivro(255, 0, 0);
  const Cor linha = claro ? RgbLivro(0, 0, 0) : RgbLivro(255, 255, 255);
  t.DefineCorFundo(fundo);
  if (tipo == TipoMensagemLivro::Negocios) {
    DesenhaNegocios(c, e, msg);
    return;
  }
  // The whole message is read before anything of it is drawn.
  MemoriaLivro memoria = e.memoria;
  // Works on the copy of the guard, so a body that turns out empty or cannot be made into lists
  // leaves e.memoria as it was.
  const auto lido = PreparaCorpoLivro(msg, chave, memoria, c.tique, c.agora.minuto == 0);
  if (!lido.corpo) return;
  const std::string& corpo = lido.corpo->corpo;
  if (corpo == "err") {
    e.memoria = memoria;
    c.mostra = true;
    return;
  }
  // Read before painting, since the new signature goes to the same place at the end.
  const std::string anterior = LeRegistroLivro(kAplicacao, SecaoLivro("OrdensAnt", c.janela), "Ordens");
  if (corpo.empty()) return;
  const std::string simboloCorpo = corpo.substr(0, corpo.find(' '));
  // A body without '$' carries no book. The guard advances even when the notice is for another
  // symbol, but then the picture stays untouched.
  if (corpo.find('$') == npos) {
    e.memoria = memoria;
    if (simboloCorpo != c.simbolo) return;
    t.Limpa();
    t.DefineEscala(0, 0, 12, 12);
    t.DefinePontoAtual(0, 0);
    t.DefineFonte(Fonte{"Courier", 8.25, true});
    t.DefineCorCaneta(titulo);
    if (SimboloIndice(c.simbolo)) c.marcaIBOV = true;
    ImprimeCentro(t, 6, "Sem Dados - " + simboloCorpo);
    c.mostra = true;
    return;
  }
  // An index symbol gets no ladder: the message is accepted, the menu flag is set and nothing is
  // drawn.
  if (SimboloIndice(c.simbolo)) {
    e.memoria = memoria;
    c.marcaIBOV = true;
    return;
  }
  const Participacoes part = LeParticipacoes(corpo);
  const std::string limpo = LimpaCorpoLivro(corpo);
  if (limpo.empty()) return;
  const bool livro = tipo == TipoMensagemLivro::Livro;
  OpcoesListasLivro ol{c.resumo, c.codigos, !livro, c.corretoras};
  const auto listas = MontaListasLivro(ListaEntradasLivro(limpo, c.simbolo), ol);
  if (!listas.listas) return;
  // From here the message is accepted and the paint runs to its end.
  e.memoria = memoria;

  // The picture: the trades first (they clear it), then the header.
  t.DefineNomeFonte("Arial");
  if (livro) {
    t.DefineEscala(0, 0, 12, 12);
    TamanhoQueCabeLivro(t, TamanhoFonteLivro(t.LarguraTwips()));
    t.Limpa();
    t.DefinePontoAtualY(0);
  } else {
    DesenhaNegocios(c, e, lido.corpo->negocios, true);
    t.DefineNomeFonte("Arial");
  }
  t.DefineNegrito(true);
  t.DefinePontoAtualX(0);
  t.DefineCorCaneta(titulo);
  GravaSeMudou(kAplicacao, SecaoLivro("BOOK", c.janela), "BOOK", simboloCorpo);
  std::string textoTitulo;
  // Spaces are doubled in the title, which ends at "##"; without that mark the whole body is the
  // title.
  for (char ch : corpo.substr(0, corpo.find("##"))) textoTitulo += ch == ' ' ? std::string("  ") : std::string(1, ch);
  // Measured once the font size is settled; the header and the first row are placed in multiples
  // of it.
  const double h = t.AlturaTexto("P");
  if (!livro) {
    t.DefinePontoAtual(0, kLinhaSeparadorLivro * h + 0.08 * h);
    t.DefineCorCaneta(linha);
    // Halves go to the even number, as the old rounding did.
    const long tracos = std::lround(std::nearbyint(t.LarguraTwips() / 10 * t.LarguraTexto("_")));
    ImprimeLinha(t, std::string(static_cast<size_t>(std::max(0L, tracos)), '_'));
    t.DefinePontoAtualY(t.PontoAtualY() - 0.08 * h);
    t.DefineCorCaneta(titulo);
  }
  ImprimeCentro(t, 6, textoTitulo);
  ImprimeLinha(t, "");
  const double yRotulos = t.PontoAtualY();
  t.DefineCorCaneta(rotuloCompra);
  ImprimeCentro(t, 3, "Compra");
  t.DefineCorCaneta(vermelho);
  t.DefinePontoAtualY(yRotulos);
  ImprimeCentro(t, 9, "Venda");
  const double yCabeca = t.PontoAtualY();
  // Printing moves the position down, so each heading first goes back to the same height.
  auto cabeca = [&](double x, bool centro, std::string_view s) {
    t.DefinePontoAtualY(yCabeca);
    if (centro) {
      ImprimeCentro(t, x, s);
    } else {
      t.DefinePontoAtualX(x);
      ImprimeLinha(t, s);
    }
  };
  t.DefineCorCaneta(rotuloCompra);
  cabeca(0, false, " Corret");
  cabeca(3, true, "Qtde");
  cabeca(5, true, "Preço");
  t.DefineCorCaneta(vermelho);
  cabeca(6, false, " Preço");
  cabeca(9, true, "Qtde");
  cabeca(11, true, "Corret");
  t.DefineNegrito(false);
  t.Linha(0, yCabeca, 6, yCabeca, rotuloCompra);
  t.Linha(6, yCabeca, 12, yCabeca, vermelho);
  t.Linha(6, yCabeca, 6, 12, linha);

  const double y0 = livro ? h : 14.2 * h;
  const double yTique = livro ? 1.6 * h : 14.8 * h;
  const double a = part.compra, b = part.venda;
  t.DefineEstiloPreench(EstiloPreenchimento::Solido);
  t.DefineCorCaneta(linha);
  t.DefineCorPreenchimento(RgbLivro(128, 255, 128));
  // The bar spans x = 2 to 10, split by share: 600 and 400 meet at 2 + 8 * 600 / 1000 = 6.8. The
  // shares are in tenths of a percent, hence the division by 10 in the labels.
  t.Caixa(2, y0, 2 + 8 * a / (a + b), y0 + 0.6 * h, linha, false);
  // Nine ticks cut the bar into eighths, the longer ones at the even positions marking the
  // quarters.
  for (int x = 2; x <= 10; ++x) t.Linha(x, yTique, x, yTique + (x % 2 == 0 ? 0.1 : 0.05), linha);
  t.DefineCorPreenchimento(RgbLivro(255, 128, 128));
  t.Caixa(2 + 8 * a / (a + b), y0, 10, y0 + 0.6 * h, linha, false);
  const double yPct = livro ? 0.8 * h : 14 * h;
  // A share as wide as "100,0 %" keeps clear of the bar and of the edge.
  const std::string parteA = FormataNumero(a / 10, 1) + " %", parteB = FormataNumero(b / 10, 1) + " %";
  t.DefineCorCaneta(rotuloCompra);
  t.DefinePontoAtual(std::min(0.5, 2 - kFolgaLivro - t.LarguraTexto(parteA)), yPct);
  ImprimeLinha(t, parteA);
  t.DefineCorCaneta(vermelho);
  // A label 1.2 wide starts at 10.2; one 2 wide is moved left to 10 so that it ends at the edge.
  t.DefinePontoAtual(std::min(10.2, 12 - t.LarguraTexto(parteB)), yPct);
  ImprimeLinha(t, parteB);
  t.DefineCorCaneta(linha);
  // The same colours as the rows' bar fill. It must be set here, since the first row may draw its
  // bar with the current fill.
  t.DefineCorPreenchimento(claro ? RgbLivro(192, 192, 255) : RgbLivro(128, 64, 0));

  const ListasLivro& l = *listas.listas;
  PintaLinhas linhas(c, e, l, anterior, livro);
  linhas.Pinta(livro ? 4.5 * h : 17.8 * h);
  // Saved after the rows: stored before PintaLinhas is built, the new best rows would be compared
  // with themselves and no change would be framed.
  GravaSeMudou(kAplicacao, SecaoLivro("OrdensAnt", c.janela), "Ordens", l.assinatura);
  GravaSeMudou(kAplicacao, SecaoLivro("PrimoC", c.janela), "PrimoC", l.primoC);
  GravaSeMudou(kAplicacao, SecaoLivro("PrimoV", c.janela), "PrimoV", l.primoV);
  c.mostra = true;
  const int estado = EstadoPressao(linhas.qtdCompra, linhas.qtdVenda, e.qtdCompraTopoAnt, e.qtdVendaTopoAnt);
  // A last price of 0 means an empty box and is passed as null, which gives no marker.
  c.seta = FiltraPressao(estado, linhas.melhorCompra, linhas.melhorVenda, c.ultimo > 0 ? &c.ultimo : nullptr);
  // Replaced after EstadoPressao has used the old values, and kept even if the filter dropped the
  // marker, so the next paint compares with this one.
  e.qtdCompraTopoAnt = linhas.qtdCompra;
  e.qtdVendaTopoAnt = linhas.qtdVenda;
}

}  // namespace qv
