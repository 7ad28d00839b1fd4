// Stand-in for the outside e-mail sender `zqaviso.exe`, installed under that
// name in the program folder. The robots' error and alert e-mails start it
// with one argument text of six fields joined by ",": the session token, the
// recipient, the kind ("E" error, "A" alert), the ticker, the price in
// hundredths and the message (no blanks: they travel as no-break spaces).
// The token never travels on the command line, where any local user reads
// it: the text comes under a one-time key of the settings store (the key is
// the whole command line), or from a file named after "--arquivo" that only
// its owner may read (mode 0600; deleted once read), or on standard input
// when there are no arguments.
//
// It sends nothing: it appends what it was asked to send to
// <own path>.enviados, one line a request, the token replaced by its SHA-256
// ("token:<digest>", "token:" without one) so the record holds no secret,
// then the other five fields as they came; a text that is not six fields
// of a known kind, or a file open to others, is recorded as "ruim <why>"
// and nothing else happens.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "common/entrega_sessao.h"
#include "common/sha256.h"

namespace {

// The five fields before the message, and the message, which may hold
// commas itself (a log's name has the seconds with a decimal comma).
std::vector<std::string> Campos(const std::string& t) {
  std::vector<std::string> c(1);
  for (char ch : t) {
    if (ch == ',' && c.size() < 6)
      c.emplace_back();
    else
      c.back() += ch;
  }
  return c;
}

// The file's text when it is a regular file of ours that only we may read.
bool LeArquivoPrivado(const std::string& caminho, std::string& texto, std::string& porque) {
  struct stat st {};
  if (::lstat(caminho.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    porque = "arquivo ausente";
    return false;
  }
  if (st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
    porque = "arquivo aberto a outros";
    return false;
  }
  std::ifstream f(caminho, std::ios::binary);
  texto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  ::unlink(caminho.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string texto, porque;
  bool lido = true;
  if (argc == 1) {
    texto.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else if (argc == 3 && std::string(argv[1]) == "--arquivo") {
    lido = LeArquivoPrivado(argv[2], texto, porque);
  } else if (argc == 2) {
    texto = qv::TomaEntrega(argv[1]);
    if (texto.empty()) {
      lido = false;
      porque = "chave sem entrega";
    }
  } else {
    lido = false;
    porque = "argumentos";
  }
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  std::ofstream saida(std::string(argv[0]) + ".enviados", std::ios::binary | std::ios::app);
  if (!lido) {
    saida << "ruim " << porque << '\n';
    return 1;
  }
  const auto c = Campos(texto);
  if (c.size() != 6 || (c[2] != "E" && c[2] != "A")) {
    saida << "ruim campos\n";
    return 1;
  }
  // Off-line there is no session: an empty token is recorded as empty.
  saida << "token:" << (c[0].empty() ? std::string() : qv::CalculaSHA256(c[0]));
  for (size_t i = 1; i < c.size(); ++i) saida << ',' << c[i];
  saida << '\n';
  return 0;
}
