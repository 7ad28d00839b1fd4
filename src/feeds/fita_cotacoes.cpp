/*
 * Builds the coloured text of a ticker tape from a list of members, either out of a server reply
 * or out of stored daily closes, and finds the symbol under a double click on it. MembrosDaFita
 * settles the list name and its "@"-terminated members, and UrlTicker makes the address to ask.
 * MontaFitaDaResposta checks the date that opens a reply before MontaFitaDoTexto lays it out,
 * while MontaFitaDosFechamentos does the same layout from local prices. Both add their pieces
 * through Acrescenta, and the title and blanks they write are what SimboloDoDuploClique relies on
 * to cut out a word.
 */
#include "feeds/fita_cotacoes.h"

#include "common/arquivo_texto.h"
#include "common/conversoes.h"
#include "platform/codec_ansi.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "strategy/window/listas_ativos.h"

#include <cctype>

namespace qv {

// Stands in when the profile has no value for the list. The closing "@" is needed, since a last
// symbol without one would not be walked.
const std::string_view kMembrosFitaPadrao =
    "IBOV@ACES4@ALLL11@AMBV4@ARCE3@ARCZ6@BBAS3@BBDC4@BRAP4@BRKM5@BRTO4@BRTP3@BRTP4@CCRO3@CESP6@CGAS5@CLSC6@"
    "CMIG4@CPLE6@CRUZ3@CSAN3@CSNA3@CYRE3@ELET3@ELET6@ELPL6@EMBR3@GGBR4@GOAU4@GOLL4@ITAU4@ITSA4@KLBN4@LIGT3@"
    "NATU3@NETC4@PCAR4@PETR3@PETR4@PRGA3@PTIP4@SBSP3@SDIA4@SUBA3@TAMM4@TCSL3@TCSL4@TLPP4@TMAR5@TMCP4@TNLP3@"
    "TNLP4@TRPL4@UBBR11@USIM5@VALE3@VALE5@VCPA4@VIVO4@";

namespace {

constexpr std::string_view kPessoal = "Pessoal - ";
// A personal list is a small text file; a bigger one is not a list.
constexpr size_t kMaximoLista = 1 << 20;

std::string Titulo(std::string_view lista, std::string_view data) {
  return Maiusculas(lista) + " - Cotações de " + std::string(data) + "     ";
}

// The entries of a member text: each is the text before the next "@".
template <typename F>
void ParaCadaMembro(std::string_view membros, F&& f) {
  // Text after the last "@" is not visited: "PETR4@VALE5" gives PETR4 alone.
  for (size_t i = 0, at; (at = membros.find('@', i)) != std::string_view::npos; i = at + 1) f(membros.substr(i, at - i));
}

void Acrescenta(TextoFita& t, std::string texto, uint32_t cor) {
  // Neighbours of one colour share a piece, so a new piece means a change of colour.
  if (!t.pedacos.empty() && t.pedacos.back().cor == cor) {
    t.pedacos.back().texto += texto;
    return;
  }
  t.pedacos.push_back({std::move(texto), cor});
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

// A member's entry in the reply: the symbol at the start of an entry (after
// "<br>") and followed by its "-", so that "PETR4" is not found inside
// "PETR43" nor a short symbol inside a longer one.
size_t AchaEntrada(std::string_view resposta, std::string_view simbolo) {
  for (size_t i = 0; (i = resposta.find(simbolo, i)) != std::string_view::npos; ++i) {
    const bool inicio = i >= 4 && resposta.substr(i - 4, 4) == "<br>";
    const size_t fim = i + simbolo.size();
    if (inicio && fim < resposta.size() && resposta[fim] == '-') return i;
  }
  return std::string_view::npos;
}

// The click handler compares words as UTF-8, so "ç" (U+00E7) has to come out as the two bytes C3
// A7.
std::string Utf8(std::u32string_view s) {
  std::string r;
  for (char32_t c : s) {
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else if (c < 0x800) {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      r += static_cast<char>(0xE0 | (c >> 12));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      r += static_cast<char>(0xF0 | (c >> 18));
      r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

}  // namespace

ListaDaFita MembrosDaFita(const std::string& nomeLista, const std::string& pastaPrograma) {
  ListaDaFita l{nomeLista, {}};
  if (nomeLista.find(kPessoal) != std::string::npos) {
    const std::string arquivo = Substitui(nomeLista, kPessoal, "");
    if (NomeListaValido(arquivo)) {
      const std::string caminho = pastaPrograma + "/" + arquivo + ".stdat";
      if (ExisteArquivo(caminho)) {
        if (auto bytes = LeArquivoBytes(caminho, kMaximoLista)) {
          std::string m = Maiusculas(Substitui(AnsiParaTexto(*bytes), "\r\n", "@"));
          // An empty file becomes a lone "@", one empty entry, and a file without a final line
          // break still gets its last symbol closed.
          if (m.empty() || m.back() != '@') m += '@';
          l.membros = std::move(m);
          return l;
        }
      }
    }
    // A personal list with a bad name or no readable file falls back to Ibovespa. The name changes
    // along with the members, so that a caller using l.nome titles the tape by what it shows.
    l.nome = "Ibovespa";
  }
  // The value is read through a buffer of 1000 blanks, as LeINI does.
  const std::string valor = LeValorPerfil(pastaPrograma + "/borvel.ind", "MAIN", l.nome);
  // The cut at 999 may split a symbol, but the piece left has no "@" after it and the walk passes
  // it over.
  l.membros = valor.empty() ? std::string(kMembrosFitaPadrao) : valor.substr(0, 999);
  return l;
}

std::string UrlTicker(std::string_view siteQM2, std::string_view lista, std::string_view membros,
                      std::string_view cpf) {
  std::string url = std::string(siteQM2) + "ind/ticker.asp?Ind=" + Substitui(lista, " ", "%20");
  // Only a personal list sends its members; any other is asked for by name alone.
  if (Maiusculas(lista).find("PESSOAL") != std::string::npos) url += "&At=" + std::string(membros);
  return url + "&C=" + std::string(cpf);
}

std::string TextoFita::Simples() const {
  std::string s;
  for (const PedacoFita& p : pedacos) s += p.texto;
  return s;
}

// On failure `erro` gets the offset of the fault: the first character out of shape (or the length
// of a text that is too short), 3 for a bad month, 0 for a bad day. "29/02/12" passes, as 2012 is
// a leap year, while "31/04/12" fails at 0. On success `erro` is left as it was.
bool ComecaComData(std::string_view r, size_t* erro) {
  auto falha = [&](size_t onde) {
    if (erro) *erro = onde;
    return false;
  };
  static constexpr std::string_view kForma = "99/99/99";
  for (size_t i = 0; i < kForma.size(); ++i) {
    if (i >= r.size()) return falha(i);
    if (kForma[i] == '/' ? r[i] != '/' : !Digito(r[i])) return falha(i);
  }
  const int dia = (r[0] - '0') * 10 + (r[1] - '0');
  const int mes = (r[3] - '0') * 10 + (r[4] - '0');
  const int ano = 2000 + (r[6] - '0') * 10 + (r[7] - '0');
  if (mes < 1 || mes > 12) return falha(3);
  static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissexto = ano % 4 == 0;  // 2000 to 2099
  const int maximo = kDias[mes - 1] + (mes == 2 && bissexto ? 1 : 0);
  if (dia < 1 || dia > maximo) return falha(0);
  return true;
}

TextoFita MontaFitaDoTexto(std::string_view lista, std::string_view resposta, std::string_view membros) {
  TextoFita t;
  const std::string titulo = Titulo(lista, resposta.substr(0, std::min(resposta.find('<'), resposta.size())));
  Acrescenta(t, titulo, kCorFitaBranca);
  int contador = 0;
  ParaCadaMembro(membros, [&](std::string_view entrada) {
    ++contador;
    // A member may carry a suffix after a "."; the reply is searched for the part before it.
    const std::string_view simbolo = entrada.substr(0, std::min(entrada.find('.'), entrada.size()));
    if (simbolo.empty()) return;
    const size_t onde = AchaEntrada(resposta, simbolo);
    if (onde == std::string_view::npos) return;
    std::string_view valor = resposta.substr(onde + 1);
    const size_t traco = valor.find('-');
    // The last character of an entry is a colour mark, not part of the value. "PETR4-35,10
    // -1,2-<br>" gives the value "35,10 -1,2-", shown as "PETR4  35,10 -1,2%" in red; an "m" in
    // the final place would make it green.
    valor = traco == std::string_view::npos ? std::string_view{} : valor.substr(traco + 1);
    valor = valor.substr(0, std::min(valor.find("<br>"), valor.size()));
    std::string item(simbolo);
    item += "  ";
    if (!valor.empty()) item += valor.substr(0, valor.size() - 1);
    item += "%     ";
    const char marca = valor.empty() ? ' ' : valor.back();
    Acrescenta(t, std::move(item), marca == 'm' ? kCorFitaVerde : marca == '-' ? kCorFitaVermelha : kCorFitaBranca);
    if (contador == 10) {
      contador = 0;
      Acrescenta(t, "     " + titulo, kCorFitaBranca);
    }
  });
  return t;
}

LeituraFita MontaFitaDaResposta(std::string_view lista, std::string_view resposta, std::string_view membros) {
  LeituraFita l;
  // A reply that does not open with a date, such as an error page, leaves the text empty and the
  // offset in l.erro.
  if (!ComecaComData(resposta, &l.erro)) return l;
  l.texto = MontaFitaDoTexto(lista, resposta, membros);
  return l;
}

// Turns the opening dd/mm/yy into yyyymmdd: "05/07/13<br>" gives "20130705". With fewer than 8
// characters before the first "<" the result is just "20".
std::string DataDaRespostaSalva(std::string_view r) {
  r = r.substr(0, std::min(r.find('<'), r.size()));
  std::string d = "20";
  if (r.size() >= 8) {
    d += r.substr(6, 2);
    d += r.substr(3, 2);
    d += r.substr(0, 2);
  }
  return d;
}

std::string RespostaComoCsv(std::string r) {
  // The order matters. The marked line ends go before the plain "<br>", which would otherwise
  // leave the marks behind, and a minus after a blank hides as "|" while the separating "-" become
  // ";". "PETR4-35,10 -1,2-<br>" ends as "PETR4;35,10;-1,2%".
  static constexpr std::pair<std::string_view, std::string_view> kTrocas[] = {
      {"m<br>", "%\r\n"}, {"-<br>", "%\r\n"}, {"i<br>", "%\r\n"}, {"<br>", "\r\n\r\n"},
      {" -", " |"},       {"-", ";"},         {" |", " -"},       {" ", ";"}};
  for (const auto& [de, para] : kTrocas) r = Substitui(r, de, para);
  return r;
}

TextoFita MontaFitaDosFechamentos(std::string_view lista, std::string_view dataIBOV,
                                  const std::vector<FechamentosFita>& membros) {
  TextoFita t;
  const std::string titulo = Titulo(lista, AMDParaData(dataIBOV));
  Acrescenta(t, titulo, kCorFitaBranca);
  int contador = 0;
  for (const FechamentosFita& m : membros) {
    ++contador;
    // A change needs two closes, and a member whose newest row is of another day than the title's
    // is left out.
    if (m.fechamentos.size() < 2 || m.data != dataIBOV || dataIBOV.empty()) continue;
    // Both numbers go through their shown texts, as the tape prints them.
    const auto fech = LeNumero(FormataNumero(m.fechamentos[0] / 100, 2));
    const double anterior = m.fechamentos[1] / 100;
    if (!fech || anterior == 0) continue;
    // Closes of 1050 and 1000 give 10,50 against 10 and so 5,0%. The colour follows the rounded
    // figure, so a rise of 0,04% shows as 0,0% in white.
    const auto variacao = LeNumero(FormataNumero(100 * (*fech - anterior) / anterior, 1));
    if (!variacao) continue;
    std::string item = m.simbolo + "  " + FormataNumero(*fech, 2) + "  " + FormataNumero(*variacao, 1) + "%     ";
    Acrescenta(t, std::move(item),
               *variacao > 0 ? kCorFitaVerde : *variacao < 0 ? kCorFitaVermelha : kCorFitaBranca);
    if (contador == 10) {
      contador = 0;
      Acrescenta(t, "     " + titulo, kCorFitaBranca);
    }
  }
  return t;
}

std::optional<std::string> SimboloDoDuploClique(std::u32string_view texto, const std::vector<int>& larguras,
                                                int deslocamento) {
  // The first character whose prefix reaches the click.
  size_t n = 1;
  while (n <= texto.size() && n <= larguras.size() && larguras[n - 1] < deslocamento) ++n;
  // larguras[i] is the width of the first i + 1 characters: with 8, 16, 24 a click at 10 stops at
  // n = 2, the second character. A click on the last character or past it finds nothing.
  if (n >= texto.size()) return std::nullopt;
  const size_t k = n - 1;  // the character under the click, from 0
  // The search includes the clicked character, so a click on the blank just before a word picks
  // that word. A word at the very start has no blank before it and is refused.
  const size_t antes = texto.rfind(U' ', k);
  const size_t depois = texto.find(U' ', k + 1);
  if (antes == std::u32string_view::npos || depois == std::u32string_view::npos) return std::nullopt;
  const std::string palavra = Utf8(texto.substr(antes + 1, depois - antes - 1));
  // These marks rule out prices, percentages, dates and the title's "Cotações" and "-"; its "de"
  // and "PESSOAL" are refused below.
  for (std::string_view proibido : {",", ".", "/", "ç", "-"})
    if (palavra.find(proibido) != std::string::npos) return std::nullopt;
  const std::string_view aparada = AparaEspacos(palavra);
  if (aparada.empty() || palavra == "de" || Maiusculas(aparada) == "PESSOAL") return std::nullopt;
  if (palavra == "IBOVESPA") return std::string("IBOV");
  return palavra;
}

}  // namespace qv
