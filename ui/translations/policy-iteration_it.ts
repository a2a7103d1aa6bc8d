<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BoardPicture</name>
    <message>
        <source>Row %1, column %2: obstacle</source>
        <extracomment>The text alternative of an obstacle&apos;s cell in the picture of the board: %1 its row, %2 its column, both counted from 1 at the top left, as the picture&apos;s row and column numbers and the failure reports count them.</extracomment>
        <translation>Riga %1, colonna %2: ostacolo</translation>
    </message>
    <message>
        <source>Row %1, column %2: terminal cell</source>
        <extracomment>The text alternative of a terminal cell in the picture of the board: %1 its row, %2 its column.</extracomment>
        <translation>Riga %1, colonna %2: cella terminale</translation>
    </message>
    <message>
        <source>Row %1, column %2: free cell; %3; %4</source>
        <extracomment>The text alternative of a free cell in the picture of the board: %1 its row, %2 its column, %3 its value (&quot;value 0,5&quot;, &quot;no value&quot;, ...), %4 its moves (&quot;moves up, right&quot;, &quot;no policy&quot;, ...).</extracomment>
        <translation>Riga %1, colonna %2: cella libera; %3; %4</translation>
    </message>
    <message>
        <source>value %1</source>
        <extracomment>A free cell&apos;s value in its text alternative: %1 is the number.</extracomment>
        <translation>valore %1</translation>
    </message>
    <message>
        <source>no value</source>
        <extracomment>A free cell whose V(s) box is empty, as before the system is initialised.</extracomment>
        <translation>nessun valore</translation>
    </message>
    <message>
        <source>value unread (not a number)</source>
        <extracomment>A free cell whose V(s) box holds a text that is not a number.</extracomment>
        <translation>valore non letto (non è un numero)</translation>
    </message>
    <message>
        <source>moves %1</source>
        <extracomment>A free cell&apos;s moves in its text alternative: %1 lists them, &quot;up, right&quot;.</extracomment>
        <translation>mosse %1</translation>
    </message>
    <message>
        <source>no policy</source>
        <extracomment>A free cell whose Policy box is empty, as before the system is initialised.</extracomment>
        <translation>nessuna policy</translation>
    </message>
    <message>
        <source>policy unread (not a code)</source>
        <extracomment>A free cell whose Policy box holds a text that is no policy code.</extracomment>
        <translation>policy non letta (non è un codice)</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>A move of a policy, in the list of a cell&apos;s moves.</extracomment>
        <translation>su</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>A move of a policy, in the list of a cell&apos;s moves.</extracomment>
        <translation>destra</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>A move of a policy, in the list of a cell&apos;s moves.</extracomment>
        <translation>giù</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>A move of a policy, in the list of a cell&apos;s moves.</extracomment>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>Picture of the board: %1 as colours, %2 as arrows</source>
        <extracomment>The name of the picture of the board as a whole: %1 is &quot;V(s)&quot;, %2 &quot;Policy&quot;.</extracomment>
        <translation>Immagine della griglia: %1 come colori, %2 come frecce</translation>
    </message>
    <message>
        <source>value %1, outside the scale: shown as its end</source>
        <extracomment>A free cell&apos;s value beyond an end of the colour scale, coloured as that end: %1 is the number.</extracomment>
        <translation>valore %1, fuori dalla scala: mostrato come il suo estremo</translation>
    </message>
    <message>
        <source>Ends: the bound of the run&apos;s values</source>
        <extracomment>The caption under the colour scale when its ends are the bound of every value the run can compute, from Gamma and the rewards.</extracomment>
        <translation>Estremi: il limite dei valori del calcolo</translation>
    </message>
    <message>
        <source>Ends: the smallest and the largest value</source>
        <extracomment>The caption under the colour scale when its ends are the smallest and the largest value on the board.</extracomment>
        <translation>Estremi: il valore più piccolo e il più grande</translation>
    </message>
    <message>
        <source>%1 as colours: dark violet for %2, yellow for %3. %4</source>
        <extracomment>The text alternative of the picture&apos;s colour scale: %1 is &quot;V(s)&quot;, %2 the scale&apos;s lower end, %3 its upper end, %4 the caption that says where they come from.</extracomment>
        <translation>%1 come colori: viola scuro per %2, giallo per %3. %4</translation>
    </message>
</context>
<context>
    <name>CellWorking</name>
    <message>
        <source>Not computed: the cell is an obstacle.</source>
        <translation>Non calcolata: la cella è un ostacolo.</translation>
    </message>
    <message>
        <source>Not computed: the cell is a terminal cell.</source>
        <translation>Non calcolata: la cella è terminale.</translation>
    </message>
    <message>
        <source>%1 to “%2”</source>
        <extracomment>%1 is a move&apos;s letter, U, R, D or L; %2 the value box it leads to, &quot;V(s), row 1, column 2&quot;.</extracomment>
        <translation>%1 verso «%2»</translation>
    </message>
    <message>
        <source>%1 stays: the border</source>
        <extracomment>%1 is a move&apos;s letter, U, R, D or L.</extracomment>
        <translation>%1 resta: il bordo</translation>
    </message>
    <message>
        <source>%1 stays: an obstacle</source>
        <extracomment>%1 is a move&apos;s letter, U, R, D or L.</extracomment>
        <translation>%1 resta: un ostacolo</translation>
    </message>
    <message>
        <source>%1, not read</source>
        <extracomment>%1 says where a move leads; its texts were not read.</extracomment>
        <translation>%1, non letta</translation>
    </message>
    <message>
        <source>It stops here: %1</source>
        <extracomment>%1 is the failure&apos;s report.</extracomment>
        <translation>Si ferma qui: %1</translation>
    </message>
    <message>
        <source>The next sweep, (g·v + r)·p for each move:</source>
        <translation>Il prossimo passaggio, (g·v + r)·p per ogni mossa:</translation>
    </message>
    <message>
        <source>The text “%1” in “%2” is no policy code: every probability is 0.</source>
        <extracomment>%1 is the cell&apos;s policy text, %2 the box that holds it.</extracomment>
        <translation>Il testo «%1» in «%2» non è un codice di policy: ogni probabilità è 0.</translation>
    </message>
    <message>
        <source>: term %1, sum %2</source>
        <extracomment>%1 is the move&apos;s term (g·v + r)·p, %2 the sum of the terms so far.</extracomment>
        <translation>: termine %1, somma %2</translation>
    </message>
    <message>
        <source>New value: %1</source>
        <translation>Nuovo valore: %1</translation>
    </message>
    <message>
        <source>The next improvement, g·v + r for each move:</source>
        <translation>Il prossimo miglioramento, g·v + r per ogni mossa:</translation>
    </message>
    <message>
        <source>Scores, each code’s terms weighted by its probabilities:</source>
        <translation>Punteggi, i termini di ogni codice pesati con le sue probabilità:</translation>
    </message>
    <message>
        <source>Winner, the first with the greatest score: %1</source>
        <extracomment>%1 is the winning policy code, the first with the greatest score.</extracomment>
        <translation>Vincitore, il primo con il punteggio più alto: %1</translation>
    </message>
    <message>
        <source>%1, reward %2 (%3), value %4</source>
        <extracomment>%1 says where a move leads, %2 is its reward, %3 the reward&apos;s box (&quot;RinNull&quot;, &quot;RinNeg&quot; or &quot;RinPos&quot;), %4 the successor&apos;s value.</extracomment>
        <translation>%1, ricompensa %2 (%3), valore %4</translation>
    </message>
    <message>
        <source>, probability %1</source>
        <extracomment>%1 is the move&apos;s probability.</extracomment>
        <translation>, probabilità %1</translation>
    </message>
    <message>
        <source>: term %1</source>
        <extracomment>%1 is the move&apos;s plain term g·v + r.</extracomment>
        <translation>: termine %1</translation>
    </message>
    <message>
        <source>New value: %1, a change of %2 from the value shown</source>
        <extracomment>%1 is the value the sweep writes, %2 |shown - new|, what Delta compares.</extracomment>
        <translation>Nuovo valore: %1, una variazione di %2 dal valore mostrato</translation>
    </message>
</context>
<context>
    <name>DisplayName</name>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A cell&apos;s box: %1 is the caption of its frame, %2 its row and %3 its column, both counted from 1 at the top left.</extracomment>
        <translation>%1, riga %2, colonna %3</translation>
    </message>
</context>
<context>
    <name>FailureReport</name>
    <message>
        <source>The box “%1” is empty: write %2 in it.</source>
        <extracomment>%1 is a box, %2 what it takes, such as &quot;a number such as 0.9&quot;.</extracomment>
        <translation>La casella «%1» è vuota: serve %2.</translation>
    </message>
    <message>
        <source>The calculation for the box “%1” gave a result too large for a number: values nearer to zero in %2 and in %3 avoid it.</source>
        <extracomment>A sweep or an improvement overflowed at the value box %1; no text of that box is at fault. %2 is &quot;Gamma&quot;, %3 &quot;V(s)&quot;.</extracomment>
        <translation>Il calcolo per la casella «%1» ha dato un risultato troppo grande per un numero: valori più vicini a zero in %2 e in %3 lo evitano.</translation>
    </message>
    <message>
        <source>The sweep is done: its values and “%1” are written; only the comparison of “%1” with “%2” could not be made.</source>
        <extracomment>%1 is &quot;Delta&quot;, %2 &quot;Teta&quot;.</extracomment>
        <translation>La passata è stata eseguita: i suoi valori e «%1» sono scritti; solo il confronto di «%1» con «%2» non è stato possibile.</translation>
    </message>
    <message>
        <source>The text “%1” in the box “%2” is not a number: write %3 instead.</source>
        <extracomment>%1 is the text the user typed, %2 its box, %3 what the box takes.</extracomment>
        <translation>Il testo «%1» nella casella «%2» non è un numero: serve %3.</translation>
    </message>
    <message>
        <source>The text “%1” in the box “%2” is a number too large in magnitude: write %3 instead.</source>
        <translation>Il testo «%1» nella casella «%2» è un numero troppo grande in valore assoluto: serve %3.</translation>
    </message>
    <message>
        <source>The text “%1” in the box “%2”, rounded to a whole number, is out of range: write %3 instead.</source>
        <translation>Il testo «%1» nella casella «%2», arrotondato all&apos;intero, è fuori dall&apos;intervallo: serve %3.</translation>
    </message>
    <message>
        <source>It marks an obstacle, and the mark in “%1” is no longer “%2”: it has changed since the system was initialised. To go on with this run, write “%2” back there, or a number here. A new world needs “%3”, which is enabled again after “%4”.</source>
        <extracomment>%1 is the cell&apos;s mark box, &quot;Griglia, row 1, column 5&quot;; %2 the obstacle mark &quot;O&quot;; %3 &quot;Inizializza Sistema&quot;; %4 the message &quot;Policy Stabile! Fine del Task&quot;.</extracomment>
        <translation>Indica un ostacolo, e il segno in «%1» non è più «%2»: è cambiato da quando il sistema è stato inizializzato. Per continuare questa esecuzione, riscrivere lì «%2», oppure qui un numero. Un mondo nuovo richiede «%3», che torna abilitato dopo «%4».</translation>
    </message>
    <message>
        <source>It marks a terminal cell, and the mark in “%1” is no longer “%2”: it has changed since the system was initialised. To go on with this run, write “%2” back there, or a number here. A new world needs “%3”, which is enabled again after “%4”.</source>
        <extracomment>%1 is the cell&apos;s mark box, &quot;Griglia, row 1, column 5&quot;; %2 the terminal mark &quot;T&quot;; %3 &quot;Inizializza Sistema&quot;; %4 the message &quot;Policy Stabile! Fine del Task&quot;.</extracomment>
        <translation>Indica una cella terminale, e il segno in «%1» non è più «%2»: è cambiato da quando il sistema è stato inizializzato. Per continuare questa esecuzione, riscrivere lì «%2», oppure qui un numero. Un mondo nuovo richiede «%3», che torna abilitato dopo «%4».</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>Cell mark: “O” an obstacle, “T” a terminal cell, any other text a free cell; exact and case-sensitive.
Read by “%1” and by every later command.</source>
        <translation>Segno della cella: «O» un ostacolo, «T» una cella terminale, ogni altro testo una cella libera; esatto, maiuscole e minuscole distinte.
Letto da «%1» e da ogni comando successivo.</translation>
    </message>
    <message>
        <source>This cell&apos;s value V(s), written by the commands (“%1” for an obstacle).
Whatever is typed here is what the next command reads.</source>
        <translation>Il valore V(s) della cella, scritto dai comandi («%1» per un ostacolo).
Ciò che si scrive qui è ciò che legge il comando successivo.</translation>
    </message>
    <message>
        <source>This cell&apos;s policy: the letters of the moves it chooses among with equal probability, %1 (“%2” for a terminal cell); any other text takes no move, and a sweep gives the cell the value 0.
Written by the commands; whatever is typed here is what the next command reads.</source>
        <extracomment>%1 lists the move letters with their directions, &quot;U up, R right, ...&quot;.</extracomment>
        <translation>La policy della cella: le lettere delle mosse tra cui sceglie con uguale probabilità, %1 («%2» per una cella terminale); ogni altro testo non fa alcuna mossa, e una passata dà alla cella il valore 0.
Scritta dai comandi; ciò che si scrive qui è ciò che legge il comando successivo.</translation>
    </message>
    <message>
        <source>It takes %1; a fraction is rounded, halves to even.</source>
        <extracomment>%1 is &quot;a whole number from -32768 to 32767&quot;.</extracomment>
        <translation>Accetta %1; una frazione è arrotondata, le metà al numero pari.</translation>
    </message>
    <message>
        <source>Initial value: the number every cell&apos;s V(s) starts from.
Read by “%1”.</source>
        <translation>Valore iniziale: il numero da cui parte il V(s) di ogni cella.
Letto da «%1».</translation>
    </message>
    <message>
        <source>Discount factor: how much the next cell&apos;s value counts in the return of a move.
Read by “%1” and “%2”.</source>
        <translation>Fattore di sconto: quanto conta il valore della cella successiva nel ritorno di una mossa.
Letto da «%1» e «%2».</translation>
    </message>
    <message>
        <source>Threshold: evaluation stops when %1 falls below it.
Read by “%2”.</source>
        <extracomment>%1 is the caption of the Delta box.</extracomment>
        <translation>Soglia: la valutazione si ferma quando %1 scende sotto di essa.
Letta da «%2».</translation>
    </message>
    <message>
        <source>Written by each sweep: the largest change of a value V(s), compared with %1.</source>
        <extracomment>%1 is the caption of the Teta box.</extracomment>
        <translation>Scritto da ogni passata: la variazione più grande di un valore V(s), confrontata con %1.</translation>
    </message>
    <message>
        <source>Reward of a move into a free cell.</source>
        <translation>Rinforzo di una mossa verso una cella libera.</translation>
    </message>
    <message>
        <source>Reward of a move into a terminal cell.</source>
        <translation>Rinforzo di una mossa verso una cella terminale.</translation>
    </message>
    <message>
        <source>Reward of a move into the border or into an obstacle: the agent stays where it is.</source>
        <translation>Rinforzo di una mossa verso il bordo o verso un ostacolo: l&apos;agente resta dov&apos;è.</translation>
    </message>
    <message>
        <source>Starts a run: every cell gets the initial value and the policy “%1”, a terminal cell the policy “%2”, an obstacle “%3” for both.
Enabled when the window opens and after a stable policy.</source>
        <translation>Avvia un&apos;esecuzione: ogni cella riceve il valore iniziale e la policy «%1», una cella terminale la policy «%2», un ostacolo «%3» per entrambi.
Abilitato all&apos;apertura della finestra e dopo una policy stabile.</translation>
    </message>
    <message>
        <source>One sweep: every free cell&apos;s value becomes the expected return of one step under its policy; %1 shows the largest change.
Enabled after “%2” and after an improvement that changed a policy, until %1 falls below %3.</source>
        <extracomment>%1 is the caption of the Delta box, %3 that of the Teta box.</extracomment>
        <translation>Una passata: il valore di ogni cella libera diventa il ritorno atteso di un passo secondo la sua policy; %1 mostra la variazione più grande.
Abilitato dopo «%2» e dopo un miglioramento che ha cambiato una policy, finché %1 non scende sotto %3.</translation>
    </message>
    <message>
        <source>Gives every free cell the policy of its best moves for the values shown; when no policy changes, the run ends.
Enabled after each sweep, until the next improvement.</source>
        <translation>Dà a ogni cella libera la policy delle sue mosse migliori per i valori mostrati; se nessuna policy cambia, l&apos;esecuzione finisce.
Abilitato dopo ogni passata, fino al miglioramento successivo.</translation>
    </message>
    <message>
        <source>(%1 characters in all)</source>
        <extracomment>Ends the start of a text too long to show whole; %1 is its length.</extracomment>
        <translation>(%1 caratteri in tutto)</translation>
    </message>
</context>
<context>
    <name>PageBar</name>
    <message>
        <source>Guide</source>
        <extracomment>The button of the page&apos;s bar that opens the user guide.</extracomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>The label of the page&apos;s button that draws the window at its own size, shown while the window is scaled to fit the screen.</extracomment>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <extracomment>The label of the page&apos;s button that scales the window to fit the screen, shown while it is drawn at its own size.</extracomment>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>The window at the size that fits the screen, or at 100 %</source>
        <extracomment>The tooltip of the button that switches the window between the two sizes.</extracomment>
        <translation>La finestra alla dimensione adatta allo schermo, o al 100%</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The button of the page&apos;s bar that shows and hides the picture of the board beside the window.</extracomment>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>The picture of the board beside the window: V(s) as colours, the policy as arrows</source>
        <extracomment>The tooltip of the button that shows and hides the picture of the board.</extracomment>
        <translation>L&apos;immagine della griglia accanto alla finestra: V(s) come colori, la policy come frecce</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3 or later; its source:</source>
        <extracomment>The page&apos;s licence, followed by the link to where its source is.</extracomment>
        <translation>Software libero con licenza GNU GPL 3 o successiva; il codice sorgente:</translation>
    </message>
    <message>
        <source>User guide</source>
        <extracomment>The title of the dialog that shows the user guide.</extracomment>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the user guide.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Numbers</source>
        <extracomment>The button of the page&apos;s bar that shows and hides each cell&apos;s value as a number in the picture of the board.</extracomment>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Each cell&apos;s V(s) as a number in the picture of the board</source>
        <extracomment>The tooltip of the button that shows and hides the cells&apos; numbers.</extracomment>
        <translation>Il V(s) di ogni cella come numero nell&apos;immagine della griglia</translation>
    </message>
</context>
<context>
    <name>SumsPanel</name>
    <message>
        <source>The cell&apos;s sums</source>
        <extracomment>The name of the panel beside the page&apos;s picture that shows how the next sweep and the next improvement compute one cell.</extracomment>
        <translation>I calcoli della cella</translation>
    </message>
    <message>
        <source>Point at a cell of the picture, tap it or reach it by keyboard to see how the next sweep and the next improvement compute it.</source>
        <extracomment>The panel&apos;s line before a cell of the picture is chosen.</extracomment>
        <translation>Punta una cella dell&apos;immagine, toccala o raggiungila con la tastiera per vedere come la calcolano il prossimo passaggio e il prossimo miglioramento.</translation>
    </message>
</context>
<context>
    <name>ValidText</name>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>a number such as %1</source>
        <extracomment>%1 is 0.9 written in the user&apos;s number format, &quot;0,9&quot; in Italy.</extracomment>
        <translation>un numero come %1</translation>
    </message>
</context>
</TS>
