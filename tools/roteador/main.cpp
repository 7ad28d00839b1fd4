// rzq.exe, the stand-in of the order router: it writes the start text it
// was given (its arguments joined by blanks) to the file <own path>.args,
// so a test sees that the router was started and with what, and then runs
// until it is sent SIGTERM or SIGINT (or, with --segundos n, for n seconds
// at most), so that the program's presence test finds a process of that
// exact name meanwhile. It never reads the key it is handed.
//
// With --janela it also takes the router's window messages ("BorvelRZQ"):
// each one is appended to <own path>.msgs (code, a blank, the text, one
// per line with CR and LF written out), and every click order it reads is
// accepted as the router would: its record in bclickgraf<n>_<symbol> under
// the order's date ("C|" or "V|" and the price in hundredths = quantity,
// "|" and the identifier) and its state "1" (open) in GetExecStatus.
// --recusa takes the messages but accepts no order; --lento ms waits that
// long before handling each message.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/armazem_config.h"
#include "platform/mensagens.h"
#include "strategy/ordem_click.h"

namespace {

std::string Escapa(const std::string& t) {
  std::string s;
  for (char c : t) {
    if (c == '\r')
      s += "\\r";
    else if (c == '\n')
      s += "\\n";
    else
      s += c;
  }
  return s;
}

void Aceita(const std::string& texto) {
  const auto lida = qv::LeOrdemClick(texto);
  if (!lida.ordem) return;
  const auto& o = *lida.ordem;
  const size_t ponto = o.id.find('.'), traco = o.id.find('-');
  if (ponto == std::string::npos || traco == std::string::npos || traco < ponto) return;
  const std::string data = o.id.substr(ponto + 1, traco - ponto - 1);
  qv::GravaConfig("bclickgraf" + std::to_string(o.janela) + "_" + o.simbolo, data,
                  std::string(o.lado ? "V|" : "C|") + std::to_string(o.preco), std::to_string(o.qtde) + "|" + o.id);
  qv::GravaConfig("GetExecStatus", o.id, "Status", "1");
}

}  // namespace

int main(int argc, char** argv) {
  int segundos = -1, lento = 0;
  bool janela = false, recusa = false;
  std::string texto;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--segundos" && i + 1 < argc) {
      segundos = std::atoi(argv[++i]);
      continue;
    }
    if (a == "--lento" && i + 1 < argc) {
      lento = std::atoi(argv[++i]);
      continue;
    }
    if (a == "--janela" || a == "--recusa") {
      janela = true;
      recusa = recusa || a == "--recusa";
      continue;
    }
    if (!texto.empty()) texto += ' ';
    texto += a;
  }
  {
    std::ofstream f(std::string(argv[0]) + ".args", std::ios::binary | std::ios::trunc);
    f << texto;
  }
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGTERM);
  sigaddset(&sinais, SIGINT);
  sigprocmask(SIG_BLOCK, &sinais, nullptr);
  qv::ReceptorMensagens receptor;
  if (janela) receptor.Abre("BorvelRZQ");
  const std::string registro = std::string(argv[0]) + ".msgs";
  const timespec passo{0, 50 * 1000 * 1000};
  for (int voltas = 0; segundos < 0 || voltas < segundos * 20; ++voltas) {
    if (sigtimedwait(&sinais, nullptr, &passo) > 0) break;
    if (!receptor.Aberto()) continue;
    receptor.AtendePendentes([&](const qv::MensagemRecebida& m) {
      if (lento > 0) usleep(static_cast<useconds_t>(lento) * 1000);
      const std::string t = m.Texto();
      {
        std::ofstream f(registro, std::ios::binary | std::ios::app);
        f << m.codigo << " " << Escapa(t) << "\n";
      }
      if (!recusa && m.codigo == 3) Aceita(t);
    });
  }
  return 0;
}
