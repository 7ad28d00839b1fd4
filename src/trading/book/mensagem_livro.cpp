/*
 * Reads and writes the text of the book stream. PreparaCorpoLivro reduces both book-bearing kinds
 * to one body, title "##" buy "##" sell "$" entries, which LeParticipacoes, LimpaCorpoLivro and
 * ListaEntradasLivro then take apart. Guarda compares sequences through a MemoriaLivro that the
 * caller owns and passes to successive calls. The Escreve functions build text by the same
 * grammar, so a change to a separator must be made on both sides.
 */
#include "trading/book/mensagem_livro.h"

#include "common/conversoes.h"
#include "platform/numeros.h"

namespace qv {

namespace {


// One pass, and inserted text is not searched again: "|||" with "||" to "|" gives "||". `de` must
// not be empty, or the loop would not advance.
std::string Troca(std::string texto, std::string_view de, std::string_view para) {
  std::string saida;
  saida.reserve(texto.size());
  size_t i = 0;
  for (size_t k; (k = texto.find(de, i)) != npos; i = k + de.size()) {
    saida.append(texto, i, k - i);
    saida += para;
  }
  saida.append(texto, i);
  return saida;
}


// The guard on s (a text that holds ";;#"): the stored tail when the message
// is not newer for the same view, else s's own tail, which is stored.
// Fails (no value) on a sequence that is not a number while the stored one is.
std::optional<std::string> Guarda(std::string_view s, std::string_view chave, MemoriaLivro& m, uint64_t tique) {
  // The sequence is what precedes the mark, less its ";". Both "12;;#" and ";;12;;#" give "12", so
  // the two message kinds share this code.
  const size_t marca = s.find(";;#");
  std::string sequencia;
  for (char c : s.substr(0, marca))
    if (c != ';') sequencia += c;
  const bool vencida = !m.sequencia.empty() && tique - m.tique > kValidadeMemoriaMs;
  if (const auto guardada = LeNumero(m.sequencia); guardada && !vencida) {
    const auto nova = LeNumero(sequencia);
    if (!nova) return std::nullopt;
    // An equal sequence also returns the stored tail. Another view key, an expired tail or an
    // empty memory goes on to store the new one.
    if (*guardada >= *nova && m.chave == chave) return m.cauda;
  }
  m.chave = std::string(chave);
  m.sequencia = sequencia;
  // The tail starts at the "#" that closes the mark, so "12;;##500##480$" leaves "##500##480$",
  // which begins with the "##" the body needs after its title.
  m.cauda = std::string(s.substr(s.find(";#") + 1));
  m.tique = tique;
  return m.cauda;
}

}  // namespace

TipoMensagemLivro TipoDaMensagem(std::string_view m) {
  if (m.starts_with("TTRX")) return TipoMensagemLivro::Negocios;
  if (m.starts_with("TTB")) return TipoMensagemLivro::NegociosLivro;
  if (m.starts_with("BOOK")) return TipoMensagemLivro::Livro;
  return TipoMensagemLivro::Outra;
}

// The guard compares this text, so changing the symbol or the summary view stops a stored tail
// from being reused.
std::string ChaveVisaoLivro(bool resumo, std::string_view simbolo) {
  return std::string(".") + (resumo ? "True" : "False") + "." + Maiusculas(simbolo) + ";";
}

LeituraCorpoLivro PreparaCorpoLivro(std::string_view msg, std::string_view chave, MemoriaLivro& memoria,
                                    uint64_t tique, bool minutoZero, bool esvaziaHora) {
  LeituraCorpoLivro r;
  MemoriaLivro m = memoria;  // committed only when the whole message reads
  const TipoMensagemLivro tipo = TipoDaMensagem(msg);
  if (msg.size() < 5 || (tipo != TipoMensagemLivro::NegociosLivro && tipo != TipoMensagemLivro::Livro)) {
    r.erro = 0;
    return r;
  }
  CorpoLivro c;
  if (tipo == TipoMensagemLivro::NegociosLivro) {
    const size_t branco = msg.find(' ');
    const size_t titulo = msg.find("##");
    if (branco == npos) {
      r.erro = msg.size();
      return r;
    }
    if (titulo == npos) {
      r.erro = msg.size();
      return r;
    }
    const std::string_view depois = msg.substr(titulo + 2);
    // Each trade record ends in "_", so the last one separates the trades from the book. With
    // none, the trades text is just the prefix, symbol and "@#@".
    const size_t ultimo = depois.rfind('_');
    c.negocios = std::string(msg.substr(0, branco)) + "@#@";
    std::string resto;
    if (ultimo != npos) {
      c.negocios += depois.substr(0, ultimo + 1);
      resto = std::string(depois.substr(ultimo + 1));
    } else {
      resto = std::string(depois);
    }
    // This empties the working copy before the guard runs, so a lower sequence is accepted. If the
    // message fails later, the caller's memory is still untouched.
    if (minutoZero && esvaziaHora) m.Limpa();
    if (resto.find(";;#") != npos) {
      const auto guardado = Guarda(resto, chave, m, tique);
      if (!guardado) {
        r.erro = titulo + 2;
        return r;
      }
      resto = *guardado;
    }
    // The book's head comes right after the last trade. Text before it is
    // a trade cut short (the connection closed among the trades), whose
    // compact stamp can hold "##" itself.
    if (!resto.starts_with("##")) {
      r.erro = msg.size();
      return r;
    }
    c.corpo = (std::string(msg.substr(0, titulo)) + resto).substr(5);
  } else {
    const size_t primeiro = msg.find(";;");
    if (primeiro == npos) {
      r.erro = msg.size();
      return r;
    }
    const std::string_view s = msg.substr(primeiro);
    if (s.find(";;#") != npos && !Guarda(s, chave, m, tique)) {
      r.erro = primeiro;
      return r;
    }
    std::string corpo(msg.substr(5));
    const size_t a = corpo.find(";;");
    const size_t b = a == npos ? npos : corpo.find(";;", a + 2);
    if (a == npos || b == npos) {
      r.erro = msg.size();
      return r;
    }
    // Drops the sequence between the first two ";;": "ABC x;;12;;##500##480$" becomes "ABC
    // x##500##480$", the same form as the other kind.
    c.corpo = corpo.substr(0, a) + corpo.substr(b + 2);
  }
  memoria = m;
  r.corpo = std::move(c);
  return r;
}

// Walks the head one "#" at a time: in "ABC x##500##480$" two steps reach 500, and two more reach
// 480. If the text ends early, the shares not yet read stay at 1.
Participacoes LeParticipacoes(std::string_view corpo) {
  Participacoes p;
  std::string_view cab = corpo.substr(0, corpo.find('$'));
  auto passa = [&cab]() {
    const size_t k = cab.find('#');
    cab = k == npos ? std::string_view{} : cab.substr(k + 1);
    return k != npos;
  };
  auto le = [](std::string_view t) {
    const auto v = LeNumero(t);
    return v && *v != 0 ? *v : 1.0;
  };
  if (!passa() || !passa()) return p;
  const size_t k = cab.find('#');
  p.compra = le(cab.substr(0, k));
  if (k == npos) return p;
  cab = cab.substr(k + 1);
  if (!passa()) return p;
  p.venda = le(cab);
  return p;
}

std::string LimpaCorpoLivro(std::string corpo) {
  const size_t barra = corpo.rfind('|');
  if (barra != npos) corpo.resize(barra + 1);
  if (corpo.empty()) return corpo;
  corpo = Troca(std::move(corpo), "BOOK|", "|");
  corpo = Troca(std::move(corpo), "BOOK", "");
  // Removing a prefix between entries leaves "||". Uncollapsed, the next side would read as "|V"
  // and MontaListasLivro would put that entry in neither list.
  corpo = Troca(std::move(corpo), "||", "|");
  return corpo;
}

std::string ListaEntradasLivro(std::string_view corpo, std::string_view simbolo) {
  const size_t dolar = corpo.find('$');
  std::string_view lista = dolar == npos ? std::string_view{} : corpo.substr(dolar + 1);
  // Searching for an empty symbol would match at 0 and cut the whole list, hence the test.
  if (!simbolo.empty()) lista = lista.substr(0, lista.find(simbolo));
  return std::string(lista);
}

std::string CarimboCompacto(int dia, int mes, int ano2, int hora, int minuto, int segundo) {
  std::string c;
  // Values are held to 0 to 60, giving characters 33 to 93, so a stamp cannot contain the "_" that
  // ends a record. It can contain "#" (value 2) and "-" (value 12).
  for (int v : {dia, mes, ano2, hora, minuto, segundo}) c += static_cast<char>(33 + (v < 0 ? 0 : v > 60 ? 60 : v));
  return c;
}

std::string EscreveNegocioLivro(std::string_view carimbo, std::string_view quantidade, int64_t preco,
                                std::string_view comprador, std::string_view vendedor, int64_t numero) {
  return std::string(carimbo) + std::string(quantidade) + "-" + std::to_string(preco) + "-" +
         std::string(comprador) + "-" + std::string(vendedor) + "-" + std::to_string(numero);
}

std::string EscreveMensagemLivro(const MensagemLivro& m) {
  std::string t;
  if (m.tipo == TipoMensagemLivro::Negocios) {
    t = "TTRX|" + m.simbolo + "@#@";
    for (const auto& n : m.negocios) t += n + "_";
    return t;
  }
  const std::string titulo = m.simbolo + " " + m.resto;
  if (m.tipo == TipoMensagemLivro::Livro) {
    t = "BOOK|" + titulo + ";;";
  } else {
    t = "TTB0|" + titulo + "##";
    for (const auto& n : m.negocios) t += n + "_";
  }
  // The mark's final "#" and the one written next form the "##" that opens the book's tail.
  t += std::to_string(m.sequencia) + ";;#";
  t += "#" + std::to_string(m.compra) + "##" + std::to_string(m.venda) + "$";
  for (const auto& e : m.entradas)
    t += std::string(1, e.lado) + "-" + std::to_string(e.preco) + "-" + std::to_string(e.campo2) + "-" +
         std::to_string(e.oferta) + "-" + e.quantidade + "-" + e.corretora + "|";
  return t;
}

}  // namespace qv
