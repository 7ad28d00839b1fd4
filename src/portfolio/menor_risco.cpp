/*
 * Finds the split of money over up to ten stocks that has the least risk, by trying a grid of
 * weights. LeRespostaRisco turns the reply to a UrlRisco request into statistics, BuscaMenorRisco
 * builds covariances from them and hands the walk to Percorre, whole or in shares on several
 * threads, and RelatorioMenorRisco prints the outcome. Nothing is kept between calls; the threads
 * of one search share the read-only preparation, the share counter, the cancel flag and a result
 * list in which each share has its own slot.
 */
#include "portfolio/menor_risco.h"

#include "platform/numeros.h"
#include "platform/processos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

namespace qv {

namespace {

constexpr size_t kLimiteResposta = 64 * 1024;

// The 55 keys in the reply's order.
std::vector<std::string> ChavesRisco() {
  // Ten risks, then 45 pairs: _C12 to _C110, _C23 to _C210, and so on. Campo counts its indices in
  // this same order, so the two must change together.
  std::vector<std::string> k;
  for (int i = 1; i <= kAtivosRisco; ++i) k.push_back("_DP" + std::to_string(i) + "=");
  for (int i = 1; i < kAtivosRisco; ++i)
    for (int j = i + 1; j <= kAtivosRisco; ++j) k.push_back("_C" + std::to_string(i) + std::to_string(j) + "=");
  return k;
}

// Maps a key's position to its field by walking the rows of the upper triangle, which hold 9, 8, 7
// and so on pairs. Position 19 leaves resto 9; the first row takes 9 and the second starts at 0,
// giving c[1][2], the field of _C23=.
double& Campo(EstatisticasRisco& e, size_t indice) {
  if (indice < kAtivosRisco) return e.dp[indice];
  size_t resto = indice - kAtivosRisco;
  for (int i = 0; i < kAtivosRisco - 1; ++i) {
    const size_t linha = static_cast<size_t>(kAtivosRisco - 1 - i);
    if (resto < linha) return e.c[static_cast<size_t>(i)][static_cast<size_t>(i) + 1 + resto];
    resto -= linha;
  }
  return e.dp[0];
}

std::string TextoCurto(double x) { return TextoNumero(x); }

std::string Codifica(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  // The unsigned type keeps bytes above 127 in range for the shift and the table: ç, the bytes C3
  // A7, becomes %C3%A7.
  for (unsigned char c : s) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += hex[c >> 4];
      r += hex[c & 15];
    }
  }
  return r;
}

// Pads on the right to `n` characters (UTF-8 letters counted as one);
// false when the text is longer.
bool Preenche(std::string& s, size_t n) {
  size_t letras = 0;
  // UTF-8 continuation bytes start with the bits 10 and are not counted, so "Ação" is 4 letters in
  // 6 bytes.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++letras;
  if (letras > n) return false;
  s.append(n - letras, ' ');
  return true;
}

}  // namespace

LeituraRisco LeRespostaRisco(std::string_view resposta) {
  LeituraRisco l;
  if (resposta.size() > kLimiteResposta) {
    l.erroEm = kLimiteResposta;
    return l;
  }
  EstatisticasRisco e;
  const std::vector<std::string> chaves = ChavesRisco();
  size_t pos = 0;
  for (size_t k = 0; k < chaves.size(); ++k) {
    // The search starts after the previous value, which enforces the order of the keys. The equals
    // sign inside the key keeps _DP1= from matching _DP10=.
    const size_t achou = resposta.find(chaves[k], pos);
    if (achou == std::string_view::npos) {
      l.erroEm = pos;
      return l;
    }
    pos = achou + chaves[k].size();
    const bool ultima = k + 1 == chaves.size();
    size_t fim = ultima ? resposta.size() : resposta.find('_', pos);
    if (fim == std::string_view::npos) fim = resposta.size();
    const std::string_view texto = resposta.substr(pos, fim - pos);
    // An empty value stays 0, as the page leaves a position it has no data for.
    if (texto.empty()) continue;
    const auto v = LeNumero(texto);
    if (!v || !std::isfinite(*v)) {
      l.erroEm = pos;
      return l;
    }
    Campo(e, k) = *v;
    pos = fim;
  }
  // Set only once all 55 keys have passed, so a bad reply never yields partial statistics.
  l.valor = e;
  return l;
}

std::string EscreveRespostaRisco(const EstatisticasRisco& e) {
  const std::vector<std::string> chaves = ChavesRisco();
  std::string r;
  // Campo hands out a writable reference, hence the copy of the const argument.
  EstatisticasRisco copia = e;
  for (size_t k = 0; k < chaves.size(); ++k) r += chaves[k] + TextoCurto(Campo(copia, k));
  return r;
}

std::string UrlRisco(std::string_view site, std::string_view cpf, const std::vector<std::string>& simbolos) {
  // The comparison is exact: a scheme written in capitals does not match and leaves C empty.
  const bool protegido = site.substr(0, 8) == "https://";
  std::string p;
  // Symbols A and B give A_B_; Codifica leaves the underscores as they are.
  for (const std::string& s : simbolos) p += s + "_";
  return std::string(site) + "/cotacoes/tc.asp?C=" + (protegido ? Codifica(cpf) : std::string()) + "&P=" + Codifica(p);
}

namespace {

struct Laco {
  int limite;
  int deslocamento;
  int passo;
};

Laco LacoDe(const ParametrosBuscaRisco& p) {
  // The counter starts at 1 and advances by passo + 1; a weight is (counter - deslocamento) / 100.
  // With passo 10 it runs 1, 12, 23 up to 100, ten weights from 0.01 to 1.00; with vendaDescoberto
  // the same step gives 19 weights from -1.00 to 0.98.
  return p.vendaDescoberto ? Laco{201, 101, p.passo + 1} : Laco{100, 0, p.passo + 1};
}

}  // namespace

std::optional<uint64_t> CandidatosBusca(const ParametrosBuscaRisco& p) {
  const Laco l = LacoDe(p);
  const uint64_t k = static_cast<uint64_t>((l.limite - 1) / l.passo + 1);
  // The wide type holds the product of two 64-bit factors, so the overflow test can follow the
  // multiplication. Five assets with ten weights each give 10 to the 4th, 10000 candidates.
  unsigned __int128 total = 1;
  for (int i = 1; i < p.n; ++i) {
    total *= k;
    if (total > UINT64_MAX) return std::nullopt;
  }
  return static_cast<uint64_t>(total);
}

namespace {

struct PreparoBusca {
  int n = 2;
  bool vendaDescoberto = false;
  double s[kAtivosRisco][kAtivosRisco] = {};  // covariances
  std::vector<double> valores;                // the weights every loop visits, in order
};

// The walk of the loops in their order; with `fixo` the outermost loop
// stays at the value of index `primeiro` (one share of a parallel run).
ResultadoBuscaRisco Percorre(const PreparoBusca& b, bool fixo, size_t primeiro, const std::atomic<bool>* cancela) {
  ResultadoBuscaRisco r;
  const int n = b.n;
  const auto& s = b.s;
  const auto& valores = b.valores;
  const size_t k = valores.size();
  std::vector<double> pesos(kAtivosRisco, 0.0);
  // What the fixed outer weights contribute, per level: the quadratic part
  // and, for every later asset, the linear part.
  const int externos = n - 2;  // levels before the innermost
  const int fixos = fixo && externos > 0 ? 1 : 0;
  // Level l + 1 of quad and lin sums what the weights 0 to l add to the variance, so a candidate
  // of the inner loop needs only the terms of its last two assets.
  std::vector<double> quad(static_cast<size_t>(externos) + 1, 0.0);
  std::vector<std::array<double, kAtivosRisco>> lin(static_cast<size_t>(externos) + 1);
  lin[0].fill(0.0);
  std::vector<size_t> indice(static_cast<size_t>(externos), 0);
  if (fixos) indice[0] = primeiro;
  const int a = n - 2, c = n - 1;  // the innermost looped asset and the last one
  double melhor = 100;
  auto nivel = [&](int l) {  // sets pesos[l] from indice[l] and the partial sums after it
    const double w = valores[indice[static_cast<size_t>(l)]];
    pesos[static_cast<size_t>(l)] = w;
    const auto& li = lin[static_cast<size_t>(l)];
    quad[static_cast<size_t>(l) + 1] = quad[static_cast<size_t>(l)] + w * w * s[l][l] + 2 * w * li[static_cast<size_t>(l)];
    for (int j = l + 1; j < n; ++j)
      lin[static_cast<size_t>(l) + 1][static_cast<size_t>(j)] = li[static_cast<size_t>(j)] + w * s[l][j];
  };
  for (int l = 0; l < externos; ++l) nivel(l);
  while (true) {
    // Relaxed order is enough, as no other data hangs on the flag. A cancel waits for one inner
    // pass at most.
    if (cancela && cancela->load(std::memory_order_relaxed)) {
      r.cancelada = true;
      return r;
    }
    const double q = quad[static_cast<size_t>(externos)];
    const auto& li = lin[static_cast<size_t>(externos)];
    for (size_t t = 0; t < k; ++t) {
      const double x = valores[t];
      // The last weight, subtracted innermost first as the rule says.
      double y = 1 - x;
      for (int l = externos - 1; l >= 0; --l) y -= pesos[static_cast<size_t>(l)];
      // Two uncorrelated assets of risk 2 and 3 with x = 0.67 have y = 0.33 and v = 0.4489 * 4 +
      // 0.1089 * 9 = 2.7757, a risk of about 1.67.
      const double v = q + x * x * s[a][a] + y * y * s[c][c] + 2 * x * li[static_cast<size_t>(a)] +
                       2 * y * li[static_cast<size_t>(c)] + 2 * x * y * s[a][c];
      ++r.avaliados;
      // Tested before the last weight is, so a negative variance ends the walk even at a
      // combination that would not be accepted.
      if (v < 0) {
        r.varianciaNegativa = true;
        return r;
      }
      const double risco = std::sqrt(v);
      // The negated form passes over NaN as well. On equal risks the earlier candidate stays.
      if (!(risco < melhor)) continue;
      // Without vendaDescoberto the last asset must get more than 1%, which also drops outer
      // weights that sum past 1. With it, only a weight of exactly 0.01 is refused.
      if (!(y > 0.01 || (b.vendaDescoberto && y < 0.01))) continue;
      melhor = risco;
      r.aceito = true;
      r.risco = risco;
      for (int l = 0; l < externos; ++l) r.pesos[static_cast<size_t>(l)] = pesos[static_cast<size_t>(l)];
      r.pesos[static_cast<size_t>(a)] = x;
      r.pesos[static_cast<size_t>(c)] = y;
    }
    // The next combination of the outer loops, innermost first.
    int l = externos - 1;
    while (l >= fixos && ++indice[static_cast<size_t>(l)] == k) indice[static_cast<size_t>(l--)] = 0;
    // Every free loop has wrapped around, so the walk is done.
    if (l < fixos) break;
    // Levels outside l keep their sums. Level l and those inside it are rebuilt in rising order,
    // as each reads the one before.
    for (int m = l; m < externos; ++m) nivel(m);
  }
  return r;
}

constexpr uint64_t kCandidatosParalelos = 200000;

}  // namespace

ResultadoBuscaRisco BuscaMenorRisco(const EstatisticasRisco& e, const ParametrosBuscaRisco& p,
                                    const std::atomic<bool>* cancela) {
  if (p.n < 2 || p.n > kAtivosRisco) return {};
  PreparoBusca b;
  b.n = p.n;
  b.vendaDescoberto = p.vendaDescoberto;
  // The covariances: each pair term carries both risks.
  for (int i = 0; i < p.n; ++i)
    for (int j = 0; j < p.n; ++j) {
      const double rho = i == j ? 1 : i < j ? e.c[static_cast<size_t>(i)][static_cast<size_t>(j)]
                                             : e.c[static_cast<size_t>(j)][static_cast<size_t>(i)];
      // Risks 2 and 3 with correlation 0.5 give a covariance of 3. On the diagonal rho is 1, which
      // leaves the variance. Only the upper half of c is read.
      b.s[i][j] = e.dp[static_cast<size_t>(i)] * e.dp[static_cast<size_t>(j)] * rho;
    }
  const Laco laco = LacoDe(p);
  for (int i = 1; i <= laco.limite; i += laco.passo) b.valores.push_back((i - laco.deslocamento) / 100.0);
  const auto total = CandidatosBusca(p);
  const unsigned nucleos = NucleosDoProcesso();
  // With two assets there is no outer loop to split, and each share would repeat the whole walk. A
  // total too large for 64 bits goes to the threads.
  if (p.n < 3 || nucleos == 1 || (total && *total < kCandidatosParalelos)) return Percorre(b, false, 0, cancela);
  // One share per value of the outermost loop, on every core; merged in
  // loop order, the lowest strictly lower risk first met wins, as in one walk.
  const size_t k = b.valores.size();
  std::vector<ResultadoBuscaRisco> partes(k);
  std::atomic<size_t> proxima{0};
  std::vector<std::thread> linhas;
  for (unsigned t = 0; t < std::min<size_t>(nucleos, k); ++t)
    linhas.emplace_back([&] {
      // The counter gives each index to one thread, which writes only that slot of partes, so no
      // lock is needed. The joins come before the merge reads the slots.
      for (size_t j; (j = proxima.fetch_add(1)) < k;) partes[j] = Percorre(b, true, j, cancela);
    });
  for (std::thread& t : linhas) t.join();
  ResultadoBuscaRisco r;
  for (const ResultadoBuscaRisco& parte : partes) {
    r.avaliados += parte.avaliados;
    r.cancelada = r.cancelada || parte.cancelada;
    r.varianciaNegativa = r.varianciaNegativa || parte.varianciaNegativa;
    if (parte.aceito && parte.risco < r.risco) {
      r.aceito = true;
      r.risco = parte.risco;
      r.pesos = parte.pesos;
    }
  }
  // One unfinished share voids the whole result, since a lower risk may lie in the part that was
  // not walked.
  if (r.cancelada || r.varianciaNegativa) {
    r.aceito = false;
    r.risco = 100;
    r.pesos = {};
  }
  return r;
}

std::string RelatorioMenorRisco(const std::vector<std::string>& simbolos, const EstatisticasRisco& e,
                                const ResultadoBuscaRisco& r, std::string_view precisao, double segundos) {
  const std::string nl = "\r\n";
  std::string t = nl + "Risco da Carteira Sugerida = " + FormataNumero(r.risco, 4) + " %" + nl + nl +
                  "Ação      Risco     Peso Sugerido" + nl + nl;
  for (size_t k = 0; k < kAtivosRisco && k < simbolos.size(); ++k) {
    // Weights are rounded to two decimals, then to a whole percent, half to even.
    const double peso = std::nearbyint(std::round(r.pesos[k] * 100.0) / 100.0 * 100.0);
    const long long inteiro = static_cast<long long>(peso);
    // A weight that rounds to zero percent gets no row.
    if (inteiro == 0) continue;
    std::string risco = FormataNumero(e.dp[k], 2) + " %";
    std::string simbolo = simbolos[k];
    if (!Preenche(risco, 10) || !Preenche(simbolo, 10)) return {};
    t += simbolo + risco + std::to_string(inteiro) + " %" + nl;
  }
  t += nl + nl + "OBS: Esta carteira sugerida é baseada na Teoria de Portfolio" + nl +
       "      e apresenta valores aproximados para o Peso Sugerido." + nl + nl +
       "      A medida de Risco corresponde à variação teórica diária" + nl + "      para a ação ou carteira." + nl +
       nl;
  // The unit is chosen after rounding: 59.8 s is 0.9967 minutes, which rounds to 1 and is shown in
  // minutes.
  const double minutos = std::round(segundos / 60.0 * 100.0) / 100.0;
  t += minutos < 1 ? "Cálculo efetuado em " + TextoNumero(std::round(segundos * 100.0) / 100.0) + " s."
                   : "Cálculo efetuado em " + TextoNumero(minutos) + " min.";
  t += " Precisão de " + std::string(precisao) + ".";
  return t;
}

}  // namespace qv
