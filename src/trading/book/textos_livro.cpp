/*
 * Supplies the book painters with font sizing, number texts, line printing, an index over the
 * previous signature and a memory of per-window records. Sizing starts from a width ladder and
 * shrinks until sample texts fit their columns, remembering recent answers. The print helpers
 * share one convention: the line height is that of "P" in the current font, so font and weight
 * must be set before calling them. Record reads and writes go through one in-process map, keyed by
 * settings file and names, so unchanged values cost no store access.
 */
#include "trading/book/textos_livro.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/caminhos.h"

namespace qv {

double TamanhoFonteLivro(double w) {
  // Each bound belongs to the step above it: exactly 2300 twips gives 6.75, not 5.
  if (w < 2300) return 5;
  if (w < 3300) return 6.75;
  if (w < 4300) return 8;
  if (w < 5300) return 9;
  if (w < 6300) return 10;
  if (w < 7300) return 11.25;
  return 12;
}

namespace {

// The columns at one size: each pair a text's right end and the next one's
// left end on the same line, with the room between them.
bool ColunasCabem(Canvas& t) {
  const double g = kFolgaLivro;
  // Each sample is measured in the weight it is painted with. The canvas is left bold, and the
  // caller restores the weight.
  t.DefineNegrito(false);
  const double hora = t.LarguraTexto("00:00:00"), qtde = t.LarguraTexto("000.000"),
               preco = t.LarguraTexto("000,00"), parte = t.LarguraTexto("99,9 %"), meio = t.LarguraTexto("<>");
  t.DefineNegrito(true);
  const double qtdeN = t.LarguraTexto("000.000"), precoN = t.LarguraTexto("000,00"),
               cQtde = t.LarguraTexto("Qtde"), cPreco = t.LarguraTexto("Preço"), cPreco2 = t.LarguraTexto(" Preço"),
               cCorret = t.LarguraTexto(" Corret"), cCorret2 = t.LarguraTexto("Corret"), cHora = t.LarguraTexto("Hora"),
               cComprador = t.LarguraTexto("Comprador"), cVendedor = t.LarguraTexto("Vendedor");
  // Centred texts reach half their width to each side of their column. With a time 1.2 wide and a
  // quantity 1.4 wide, 0.25 + 1.2 + 0.1 = 1.55 stays within 3 - 0.7 = 2.3, so that pair fits. The
  // price is bold because the newest trade's is.
  const bool negocios = 0.25 + hora + g <= 3 - qtde / 2 && 3 + qtde / 2 + g <= 5 - precoN / 2 &&
                        // a buyer's name keeps at least the width of a price
                        5 + precoN / 2 + g <= 7 - preco / 2;
  // The middle mark between the two best prices (the same room each side).
  const bool livro = 2 + g <= 3 - qtdeN / 2 && 3 + qtdeN / 2 + g <= 5 - preco / 2 && 5 + preco / 2 <= 6 - meio / 2 &&
                     7 + preco / 2 + g <= 9 - qtdeN / 2 && 9 + qtdeN / 2 + g <= 10;
  // The shares move in from 0.5 and 10.2 when they must (DesenhaLivro).
  const bool partes = parte + g <= 2 && parte <= 1.8;
  // "Hora" is printed starting at half its own width, so its right end lies at 1.5 widths.
  const bool cabecas = cCorret + g <= 3 - cQtde / 2 && 3 + cQtde / 2 + g <= 5 - cPreco / 2 && 5 + cPreco / 2 <= 6 &&
                       6 + cPreco2 + g <= 9 - cQtde / 2 && 9 + cQtde / 2 + g <= 11 - cCorret2 / 2 &&
                       11 + cCorret2 / 2 <= 12 && 1.5 * cHora + g <= 3 - cQtde / 2 &&
                       5 + cPreco / 2 + g <= 7 - cComprador / 2 && 7 + cComprador / 2 + g <= 10 - cVendedor / 2 &&
                       10 + cVendedor / 2 <= 12;
  return negocios && livro && partes && cabecas;
}

}  // namespace

double TamanhoQueCabeLivro(Canvas& t, double tamanho) {
  // The answer depends on the picture's width and the font's measure, both
  // fixed between paints: the last ones are kept.
  struct Lembrado {
    double tamanho, largura, zero, resposta;
  };
  // One list per thread, so lookups need no lock.
  static thread_local std::vector<Lembrado> lembrados;
  const bool negrito = t.FonteAtual().negrito;
  t.DefineNegrito(false);
  t.DefineTamanhoFonte(tamanho);
  // The width of "0" stands in for the font's measure. It is taken in regular weight at the
  // requested size, so the caller's weight does not split the entries.
  const double largura = t.LarguraTwips(), zero = t.LarguraTexto("0");
  for (const Lembrado& l : lembrados) {
    // Exact equality is enough: the same inputs give the same doubles, and a miss only costs a new
    // measurement.
    if (l.tamanho == tamanho && l.largura == largura && l.zero == zero) {
      t.DefineNegrito(negrito);
      t.DefineTamanhoFonte(l.resposta);
      return l.resposta;
    }
  }
  double tam = tamanho;
  // 0.75 point is one pixel at 96 dots per inch.
  while (tam > 5 && !ColunasCabem(t)) {
    // The clamp makes 5 the floor: 6.75 goes to 6, 5.25, then 5, where the loop ends even if the
    // columns still do not fit.
    tam = std::max(5.0, tam - 0.75);
    t.DefineTamanhoFonte(tam);
  }
  t.DefineNegrito(negrito);
  t.DefineTamanhoFonte(tam);
  // Dropping everything at 16 entries bounds the list while a window is being resized through many
  // widths.
  if (lembrados.size() >= 16) lembrados.clear();
  lembrados.push_back({tamanho, largura, zero, tam});
  return tam;
}

std::string TextoPrecoLivro(std::string_view preco, double semPreco) {
  const auto v = LeNumero(preco);
  if (!v) return std::string(preco);
  // The no-price value is tested before the size check, or a large one would be printed as a
  // price.
  if (*v == semPreco) return "OUV";
  if (*v >= 100000) return TextoNumero(std::round(*v) / 100.0);
  return FormataNumero(*v / 100.0, 2);
}

std::string TextoQtdeLivro(double q) {
  // The larger unit comes first, since a billion also passes the million test: 1500000 gives "1,5
  // M".
  if (q >= 1e9) return FormataNumero(q / 1e9, 1) + " B";
  if (q >= 1e6) return FormataNumero(q / 1e6, 1) + " M";
  return FormataNumero(q, 0, true);
}

std::string TextoQtdeBTC(std::string_view qtde) {
  // The system's decimal sign is the comma: the text stays as received.
  return std::string(qtde);
}

void ImprimeLinha(Canvas& t, std::string_view texto) {
  // Position and height are read before printing, so the next line does not depend on where the
  // print leaves the point.
  const double y = t.PontoAtualY();
  const double h = t.AlturaTexto("P");
  t.Imprime(texto);
  t.DefinePontoAtual(0, y + h);
}

void ImprimeCentro(Canvas& t, double x, std::string_view texto) {
  t.DefinePontoAtualX(x - t.LarguraTexto(texto) / 2);
  ImprimeLinha(t, texto);
}

// Undoes the last line advance only while the font height is the same as when that line was
// printed.
void SobeLinha(Canvas& t) { t.DefinePontoAtualY(t.PontoAtualY() - t.AlturaTexto("P")); }

std::pair<std::string, std::string> CortaNomeCorretora(Canvas& t, std::string nome) {
  std::string resto;
  while (!nome.empty() && t.LarguraTexto(nome) >= 2) {
    // Steps back over UTF-8 continuation bytes so that a whole character moves, never part of one.
    size_t k = nome.size() - 1;
    while (k > 0 && (static_cast<unsigned char>(nome[k]) & 0xC0) == 0x80) --k;
    // Characters come off the end one by one, so each goes in front of the earlier ones: cutting
    // "E" then "D" leaves "DE".
    resto.insert(0, nome.substr(k));
    nome.resize(k);
  }
  return {nome, resto};
}

namespace {

size_t ProcuraNaPalavra(std::string_view texto, std::string_view chave) {
  // An empty key matches at 0, as `find` would answer.
  if (chave.empty()) return 0;
  if (chave.size() > texto.size()) return std::string_view::npos;
  const auto achado =
      std::search(texto.begin(), texto.end(), std::boyer_moore_horspool_searcher(chave.begin(), chave.end()));
  return achado == texto.end() ? std::string_view::npos : static_cast<size_t>(achado - texto.begin());
}

}  // namespace

// The map's keys and `texto_` are views, so the caller's text must outlive this object. In
// "-00003025C-(300)-00003030V-(50)" the keys are stored at 1 and 17. Indexing stops at the first
// piece that breaks the entry form.
AssinaturaAnterior::AssinaturaAnterior(std::string_view assinatura) : texto_(assinatura) {
  size_t i = 0;
  while (i < texto_.size() && texto_[i] == '-') {
    const size_t fim = texto_.find("-(", i + 1);
    if (fim == std::string_view::npos) break;
    // A repeated key keeps its first position, matching what a search from the start would find.
    chaves_.try_emplace(texto_.substr(i + 1, fim - i - 1), i + 1);
    const size_t fecha = texto_.find(')', fim);
    if (fecha == std::string_view::npos) break;
    i = fecha + 1;
  }
}

bool AssinaturaAnterior::ChaveDePreco(std::string_view chave) {
  if (chave.size() != 9 || (chave.back() != 'C' && chave.back() != 'V')) return false;
  return std::all_of(chave.begin(), chave.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
}

size_t AssinaturaAnterior::Procura(std::string_view chave) const {
  // Other keys may occur anywhere in the text, so only price keys can be answered from the index.
  if (!ChaveDePreco(chave)) return ProcuraNaPalavra(texto_, chave);
  const auto achada = chaves_.find(chave);
  return achada == chaves_.end() ? std::string_view::npos : achada->second;
}

size_t AssinaturaAnterior::ProcuraEntrada(std::string_view chave) const {
  if (!ChaveDePreco(chave)) {
    const std::string procura = "-" + std::string(chave) + "-";
    return ProcuraNaPalavra(texto_, procura);
  }
  const auto achada = chaves_.find(chave);
  // The index holds where the key starts; the entry begins one earlier, at its dash. The key
  // stored at 17 gives 16.
  return achada == chaves_.end() ? std::string_view::npos : achada->second - 1;
}

namespace {

std::unordered_map<std::string, std::string>& Registros() {
  static std::unordered_map<std::string, std::string> r;
  return r;
}
// The settings file the records belong to: its name follows the
// environment, which seldom changes; asking for it makes its folder, which
// a paint three times a second need not repeat.
const std::string& ArquivoDosRegistros() {
  static std::string ambiente, arquivo;
  const char* e = std::getenv("QUORVEX_SETTINGS");
  const char* h = std::getenv("HOME");
  // Unset variables count as empty, and the separator keeps two different pairs from joining into
  // the same text.
  std::string agora = std::string(e ? e : "") + '\x1f' + (h ? h : "");
  if (arquivo.empty() || agora != ambiente) {
    arquivo = ArquivoConfig();
    ambiente = std::move(agora);
  }
  return arquivo;
}

std::string ChaveRegistro(std::string_view aplicacao, std::string_view secao, std::string_view chave) {
  std::string k = ArquivoDosRegistros();
  for (std::string_view parte : {aplicacao, secao, chave}) {
    k += '\x1f';
    // ASCII letters are lowered, so names differing only in case share one record; other bytes
    // stay as they are.
    for (char c : parte) k += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return k;
}

}  // namespace

std::string LeRegistroLivro(std::string_view aplicacao, std::string_view secao, std::string_view chave) {
  const std::string k = ChaveRegistro(aplicacao, secao, chave);
  auto& r = Registros();
  if (const auto it = r.find(k); it != r.end()) return it->second;
  // The first read is remembered even when empty, so later changes made to the store by others are
  // not seen here.
  return r[k] = LeConfig(aplicacao, secao, chave);
}

void GravaSeMudou(std::string_view aplicacao, std::string_view secao, std::string_view chave, std::string_view valor) {
  if (LeRegistroLivro(aplicacao, secao, chave) == valor) return;
  // Memory changes only after a successful write; after a failed one the old value still differs,
  // so the next call tries again.
  if (GravaConfig(aplicacao, secao, chave, valor)) Registros()[ChaveRegistro(aplicacao, secao, chave)] = valor;
}

std::string SecaoLivro(std::string_view palavra, int janela) {
  return std::string(palavra) + "G" + std::to_string(janela) + "-1";
}

bool SimboloIndice(std::string_view simbolo) {
  return simbolo == "IBOV" || simbolo == "WINFUT" || simbolo == "IBOVFUT" || simbolo == "DOLARFUT" ||
         simbolo == "WDOFUT";
}

// Without a dash `find` gives npos and the whole text is returned; "3025-100" gives "3025".
std::string ParteDoPreco(std::string_view primo) { return std::string(primo.substr(0, primo.find('-'))); }

bool LivroClaro(int janela) {
  // Only the exact text "False" selects the light scheme; anything else means dark.
  return LeConfig(kAplicacao, kSecaoPref, "CorFundoLO-" + std::to_string(janela)) == "False";
}

bool LivroClaro(ContextoLivro& c) {
  // The answer stays in the context, so one paint reads the setting once and keeps a single scheme
  // throughout.
  if (!c.claro) c.claro = LivroClaro(c.janela);
  return *c.claro;
}

}  // namespace qv
