<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnalysisText</name>
    <message>
        <source>start: [A|B], B from column %1</source>
        <translation>Start: [A|B], B ab Spalte %1</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>pivot columns: %1; free columns: %2; rank %3, nullity %4</source>
        <translation>Pivotspalten: %1; freie Spalten: %2; Rang %3, Defekt %4</translation>
    </message>
    <message>
        <source>row %1 reads 0 = %2 in column %3 of B: no solution</source>
        <translation>Zeile %1 lautet 0 = %2 in Spalte %3 von B: keine Lösung</translation>
    </message>
    <message>
        <source>row %1 reads 0 = %2: no solution</source>
        <translation>Zeile %1 lautet 0 = %2: keine Lösung</translation>
    </message>
    <message>
        <source>rank [A|B] = %1 is above rank A: no solution</source>
        <translation>Rang [A|B] = %1 ist größer als Rang A: keine Lösung</translation>
    </message>
    <message>
        <source>particular solution X0: free variables 0, each pivot variable read off its row</source>
        <translation>spezielle Lösung X0: freie Variablen 0, jede Pivotvariable aus ihrer Zeile abgelesen</translation>
    </message>
    <message>
        <source>solution: each variable read off its row</source>
        <translation>Lösung: jede Variable aus ihrer Zeile abgelesen</translation>
    </message>
    <message>
        <source>solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>x%1 = 1, the other free variables 0: null space vector</source>
        <translation>x%1 = 1, die anderen freien Variablen 0: Vektor des Nullraums</translation>
    </message>
    <message>
        <source>null space: orthonormal basis, the right singular vectors within the tolerance</source>
        <translation>Nullraum: Orthonormalbasis, die rechten Singulärvektoren innerhalb der Toleranz</translation>
    </message>
    <message>
        <source>column space: columns %1 of the matrix</source>
        <translation>Spaltenraum: Spalten %1 der Matrix</translation>
    </message>
    <message>
        <source>row space: the nonzero rows of the reduced form</source>
        <translation>Zeilenraum: die von null verschiedenen Zeilen der reduzierten Form</translation>
    </message>
    <message>
        <source>row space: orthonormal basis, the right singular vectors above the tolerance</source>
        <translation>Zeilenraum: Orthonormalbasis, die rechten Singulärvektoren oberhalb der Toleranz</translation>
    </message>
    <message>
        <source>trace = %1 = %2</source>
        <translation>Spur = %1 = %2</translation>
    </message>
    <message>
        <source>A^-1, whose power is taken</source>
        <translation>A^-1, dessen Potenz gebildet wird</translation>
    </message>
    <message>
        <source>%1, so L(%2,%3) = %4: U</source>
        <translation>%1, also L(%2,%3) = %4: U</translation>
    </message>
    <message>
        <source>%1 in U, P and the finished columns of L: U</source>
        <translation>%1 in U, P und den fertigen Spalten von L: U</translation>
    </message>
    <message>
        <source>singular values: %1; tolerance %2 (largest * max(rows, columns) * machine epsilon); rank %3</source>
        <translation>Singulärwerte: %1; Toleranz %2 (größter * max(Zeilen, Spalten) * Maschinengenauigkeit); Rang %3</translation>
    </message>
    <message>
        <source>every solution: %1, for any numbers t</source>
        <translation>jede Lösung: %1, für beliebige Zahlen t</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAnalysis</name>
    <message>
        <source>Characteristic polynomial: det(xI - A) = %1</source>
        <translation>Charakteristisches Polynom: det(xI - A) = %1</translation>
    </message>
    <message>
        <source>In floating point: eigenvalues closer than 10^-8 times the size of A count as one.</source>
        <translation>In Gleitkomma: Eigenwerte, die näher beieinander liegen als das 10^-8-Fache der Größe von A, zählen als einer.</translation>
    </message>
    <message>
        <source>The characteristic polynomial is found exactly, for a matrix of fractions: entry (%1, %2) is a floating-point number. Eigenvalues and Eigenvectors finds the eigenvalues in floating point; Convert to Fraction makes every entry a fraction.</source>
        <translation>Das charakteristische Polynom wird exakt bestimmt, für eine Matrix aus Brüchen: Eintrag (%1, %2) ist eine Gleitkommazahl. „Eigenwerte und Eigenvektoren“ bestimmt die Eigenwerte in Gleitkomma; „In Brüche umwandeln“ macht jeden Eintrag zu einem Bruch.</translation>
    </message>
    <message>
        <source>Irreducible over the rationals: it has no factor of lower degree with rational coefficients.</source>
        <translation>Irreduzibel über den rationalen Zahlen: Es hat keinen Faktor kleineren Grades mit rationalen Koeffizienten.</translation>
    </message>
    <message>
        <source>Factored over the rationals: %1</source>
        <translation>Zerlegt über den rationalen Zahlen: %1</translation>
    </message>
    <message>
        <source>Minimal polynomial: %1</source>
        <translation>Minimalpolynom: %1</translation>
    </message>
    <message>
        <source>a root of %1</source>
        <translation>eine Nullstelle von %1</translation>
    </message>
    <message>
        <source>λ%1 %2: no eigenvector to the tolerance</source>
        <translation>λ%1 %2: kein Eigenvektor innerhalb der Toleranz</translation>
    </message>
    <message>
        <source>λ%1 %2: eigenspace of dimension %3, a basis the columns of V%1</source>
        <translation>λ%1 %2: Eigenraum der Dimension %3, eine Basis sind die Spalten von V%1</translation>
    </message>
    <message>
        <source>A is not diagonalizable: the eigenvalue %1 has algebraic multiplicity %2 but only 1 independent eigenvector.</source>
        <translation>A ist nicht diagonalisierbar: Der Eigenwert %1 hat die algebraische Vielfachheit %2, aber nur 1 linear unabhängigen Eigenvektor.</translation>
    </message>
    <message>
        <source>A is not diagonalizable: the eigenvalue %1 has algebraic multiplicity %2 but only %3 independent eigenvectors.</source>
        <translation>A ist nicht diagonalisierbar: Der Eigenwert %1 hat die algebraische Vielfachheit %2, aber nur %3 linear unabhängige Eigenvektoren.</translation>
    </message>
    <message>
        <source>A = P D P^-1: P&apos;s columns are eigenvectors, D has their eigenvalues in the same order</source>
        <translation>A = P D P^-1: Die Spalten von P sind Eigenvektoren, D enthält ihre Eigenwerte in derselben Reihenfolge</translation>
    </message>
    <message>
        <source>P, its columns eigenvectors</source>
        <translation>P, die Spalten sind Eigenvektoren</translation>
    </message>
    <message>
        <source>D, diagonal</source>
        <translation>D, diagonal</translation>
    </message>
    <message>
        <source>In floating point there are no steps to show: the eigenvalues come from a complex Schur decomposition (the QR algorithm), each eigenspace from the singular values of A - λI.</source>
        <translation>In Gleitkomma gibt es keinen Rechenweg: Die Eigenwerte stammen aus einer komplexen Schur-Zerlegung (dem QR-Algorithmus), jeder Eigenraum aus den Singulärwerten von A - λI.</translation>
    </message>
    <message>
        <source>From here on the matrices of the row operations are left out, after %1 characters of them; Copy as Text and Copy as LaTeX have every step in full.</source>
        <translation>Ab hier sind die Matrizen der Zeilenoperationen ausgelassen, nach %1 Zeichen; „Als Text kopieren“ und „Als LaTeX kopieren“ enthalten jeden Schritt vollständig.</translation>
    </message>
    <message>
        <source>Rank and Nullity</source>
        <translation>Rang und Defekt</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Null Space</source>
        <translation>Nullraum (Kern)</translation>
    </message>
    <message>
        <source>Column Space</source>
        <translation>Spaltenraum</translation>
    </message>
    <message>
        <source>Row Space</source>
        <translation>Zeilenraum</translation>
    </message>
    <message>
        <source>Solve A X = B</source>
        <translation>A X = B lösen</translation>
    </message>
    <message>
        <source>LU Factorization</source>
        <translation>LU-Zerlegung</translation>
    </message>
    <message>
        <source>Eigenvalues and Eigenvectors</source>
        <translation>Eigenwerte und Eigenvektoren</translation>
    </message>
    <message>
        <source>Characteristic Polynomial</source>
        <translation>Charakteristisches Polynom</translation>
    </message>
    <message>
        <source>Diagonalize</source>
        <translation>Diagonalisieren</translation>
    </message>
    <message>
        <source>Computing A^%1…</source>
        <translation>A^%1 wird berechnet…</translation>
    </message>
    <message>
        <source>Finding the characteristic polynomial…</source>
        <translation>Das charakteristische Polynom wird bestimmt…</translation>
    </message>
    <message>
        <source>Finding the eigenvalues and eigenvectors…</source>
        <translation>Eigenwerte und Eigenvektoren werden bestimmt…</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <source>…[%1 characters]…</source>
        <translation>…[%1 Zeichen]…</translation>
    </message>
    <message>
        <source>A is singular: it has no inverse, so no power %1.</source>
        <translation>A ist singulär: Die Matrix hat keine Inverse und daher keine Potenz %1.</translation>
    </message>
    <message>
        <source>%1 needs finite entries: entry (%2, %3) of %4 is infinite or not a number.</source>
        <translation>%1 braucht endliche Einträge: Eintrag (%2, %3) von %4 ist unendlich oder keine Zahl.</translation>
    </message>
    <message>
        <source>rank = %1</source>
        <translation>Rang = %1</translation>
    </message>
    <message>
        <source>nullity = %1 (%2 columns less the rank)</source>
        <translation>Defekt = %1 (%2 Spalten minus Rang)</translation>
    </message>
    <message>
        <source>In floating point: singular values at most %1 count as zero.</source>
        <translation>In Gleitkomma: Singulärwerte bis %1 zählen als null.</translation>
    </message>
    <message>
        <source>trace = %1</source>
        <translation>Spur = %1</translation>
    </message>
    <message>
        <source>A^%1 is too large: its entries would pass %2 bits.</source>
        <translation>A^%1 ist zu groß: Die Einträge würden %2 Bit überschreiten.</translation>
    </message>
    <message>
        <source>The null space is {0}: A x = 0 only for x = 0.</source>
        <translation>Der Nullraum ist {0}: A x = 0 nur für x = 0.</translation>
    </message>
    <message>
        <source>Null space: dimension %1, a basis the columns of N</source>
        <translation>Nullraum: Dimension %1, eine Basis sind die Spalten von N</translation>
    </message>
    <message>
        <source>The column space is {0}: every entry of A is zero.</source>
        <translation>Der Spaltenraum ist {0}: Jeder Eintrag von A ist null.</translation>
    </message>
    <message>
        <source>Column space: dimension %1, a basis the columns of C (columns of A)</source>
        <translation>Spaltenraum: Dimension %1, eine Basis sind die Spalten von C (Spalten von A)</translation>
    </message>
    <message>
        <source>The row space is {0}: every entry of A is zero.</source>
        <translation>Der Zeilenraum ist {0}: Jeder Eintrag von A ist null.</translation>
    </message>
    <message>
        <source>Row space: dimension %1, a basis the rows of R</source>
        <translation>Zeilenraum: Dimension %1, eine Basis sind die Zeilen von R</translation>
    </message>
    <message>
        <source>A X = B: A the matrix in the grid, B the stored matrix %1</source>
        <translation>A X = B: A ist die Matrix im Raster, B die gespeicherte Matrix %1</translation>
    </message>
    <message>
        <source>One solution X</source>
        <translation>Genau eine Lösung X</translation>
    </message>
    <message>
        <source>No solution: row %1 of the reduced [A|B] reads 0 = %2 in column %3 of B.</source>
        <translation>Keine Lösung: Zeile %1 der reduzierten [A|B] lautet 0 = %2 in Spalte %3 von B.</translation>
    </message>
    <message>
        <source>No solution: row %1 of the reduced [A|B] reads 0 = %2.</source>
        <translation>Keine Lösung: Zeile %1 der reduzierten [A|B] lautet 0 = %2.</translation>
    </message>
    <message>
        <source>No solution: rank A = %1 but rank [A|B] = %2.</source>
        <translation>Keine Lösung: Rang A = %1, aber Rang [A|B] = %2.</translation>
    </message>
    <message>
        <source>Infinitely many solutions: rank A = %1, less than the %2 unknowns.</source>
        <translation>Unendlich viele Lösungen: Rang A = %1, weniger als die %2 Unbekannten.</translation>
    </message>
    <message>
        <source>X0, a particular solution (every free variable 0)</source>
        <translation>X0, eine spezielle Lösung (jede freie Variable 0)</translation>
    </message>
    <message>
        <source>X0, the solution of least norm</source>
        <translation>X0, die Lösung kleinster Norm</translation>
    </message>
    <message>
        <source>N, a basis of the null space of A: its column v1</source>
        <translation>N, eine Basis des Nullraums von A: ihre Spalte v1</translation>
    </message>
    <message>
        <source>N, a basis of the null space of A: its columns v1 to v%1</source>
        <translation>N, eine Basis des Nullraums von A: ihre Spalten v1 bis v%1</translation>
    </message>
    <message>
        <source>Every solution: X = %1, for any number t1.</source>
        <translation>Jede Lösung: X = %1, für jede Zahl t1.</translation>
    </message>
    <message>
        <source>Every solution: X = %1, for any numbers t1 to t%2.</source>
        <translation>Jede Lösung: X = %1, für beliebige Zahlen t1 bis t%2.</translation>
    </message>
    <message>
        <source>Every solution: X = X0 + N T, for any %1 x %2 matrix T.</source>
        <translation>Jede Lösung: X = X0 + N T, für jede %1 x %2-Matrix T.</translation>
    </message>
    <message>
        <source>P A = L U</source>
        <translation>P A = L U</translation>
    </message>
    <message>
        <source>P, a permutation</source>
        <translation>P, eine Permutationsmatrix</translation>
    </message>
    <message>
        <source>L, lower triangular with ones on the diagonal</source>
        <translation>L, untere Dreiecksmatrix mit Einsen auf der Diagonale</translation>
    </message>
    <message>
        <source>U, in row echelon form</source>
        <translation>U, in Zeilenstufenform</translation>
    </message>
    <message>
        <source>The analysis could not be completed (%1).</source>
        <translation>Die Analyse konnte nicht abgeschlossen werden (%1).</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>CAnalysisWindow</name>
    <message>
        <source>Eigenvalue</source>
        <translation>Eigenwert</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Algebraic
multiplicity</source>
        <translation>Algebraische
Vielfachheit</translation>
    </message>
    <message>
        <source>Geometric
multiplicity</source>
        <translation>Geometrische
Vielfachheit</translation>
    </message>
    <message>
        <source>Eigenvalues</source>
        <translation>Eigenwerte</translation>
    </message>
    <message>
        <source>Every entry &amp;whole</source>
        <translation>Jeden Eintrag &amp;einzeln ausschreiben</translation>
    </message>
    <message>
        <source>&amp;Matrix:</source>
        <translation>&amp;Matrix:</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Als &amp;LaTeX kopieren</translation>
    </message>
    <message>
        <source>&amp;Put into Grid</source>
        <translation>Ins Raster über&amp;nehmen</translation>
    </message>
    <message>
        <source>Put into Sl&amp;ot</source>
        <translation>In Speicher&amp;platz übernehmen</translation>
    </message>
    <message>
        <source>Show &amp;Steps</source>
        <translation>&amp;Rechenweg anzeigen</translation>
    </message>
    <message>
        <source>%1 holds irrational numbers, which the workbook&apos;s fractions cannot: it can be copied but not put into the grid or a slot.</source>
        <translation>%1 enthält irrationale Zahlen, die die Brüche der Arbeitsmappe nicht fassen können: Das Ergebnis kann kopiert, aber nicht ins Raster oder in einen Speicherplatz übernommen werden.</translation>
    </message>
    <message>
        <source>%1 does not fit the workbook: entry (%2, %3) needs integers beyond -2147483647..2147483647, so it cannot be put into the grid or a slot.</source>
        <translation>%1 passt nicht in die Arbeitsmappe: Eintrag (%2, %3) braucht ganze Zahlen außerhalb von -2147483647..2147483647 und kann daher nicht ins Raster oder in einen Speicherplatz übernommen werden.</translation>
    </message>
    <message>
        <source>Entries of more than %1 characters are shortened here; Copy as Text and Copy as LaTeX keep every digit.</source>
        <translation>Einträge mit mehr als %1 Zeichen sind hier gekürzt; „Als Text kopieren“ und „Als LaTeX kopieren“ behalten jede Ziffer.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>CCopyDlg</name>
    <message>
        <source>Copy a matrix</source>
        <translation>Matrix kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copy the currently selected matrix to:</source>
        <translation>Die ausgewählte Matrix kopieren nach:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopieren nach</translation>
    </message>
</context>
<context>
    <name>CDocumentManager</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (%2, process %3).</source>
        <translation>%1 wird von einem anderen Programm verwendet (%2, Prozess %3).</translation>
    </message>
    <message>
        <source>Tessarin saves it as soon as that program is done.
Cancel stops waiting; the changes stay unsaved.</source>
        <translation>Tessarin speichert, sobald jenes Programm fertig ist.
Abbrechen beendet das Warten; die Änderungen bleiben ungespeichert.</translation>
    </message>
</context>
<context>
    <name>CExactResultWindow</name>
    <message>
        <source>Exact Result</source>
        <translation>Exaktes Ergebnis</translation>
    </message>
    <message>
        <source>Every entry &amp;whole</source>
        <translation>Jeden Eintrag &amp;einzeln ausschreiben</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Als &amp;LaTeX kopieren</translation>
    </message>
    <message>
        <source>&amp;Put into Grid</source>
        <translation>Ins Raster über&amp;nehmen</translation>
    </message>
    <message>
        <source>This result does not fit the workbook: entry (%1, %2) needs integers beyond -2147483647..2147483647, so it cannot be put into the grid.</source>
        <translation>Dieses Ergebnis passt nicht in die Arbeitsmappe: Eintrag (%1, %2) braucht ganze Zahlen außerhalb von -2147483647..2147483647 und kann daher nicht ins Raster übernommen werden.</translation>
    </message>
    <message>
        <source>%1 = (1/%2) ×</source>
        <translation>%1 = (1/%2) ×</translation>
    </message>
    <message>
        <source>Exact result</source>
        <translation>Exaktes Ergebnis</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ro&amp;ws</source>
        <translation>&amp;Zeilen</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Row Reduce</source>
        <translation>Zeilenreduktion</translation>
    </message>
    <message>
        <source>Row Echelon Reduce</source>
        <translation>Zeilenstufenform</translation>
    </message>
    <message>
        <source>Row Canonical Reduce</source>
        <translation>Reduzierte Zeilenstufenform</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Multiply by a scalar</source>
        <translation>Multiplikation mit einem Skalar</translation>
    </message>
    <message>
        <source>Skipped the header row (%1).</source>
        <translation>Kopfzeile übersprungen (%1).</translation>
    </message>
    <message>
        <source>The clipboard holds a %1 x %2 table; only its top left %3 x %4 were pasted.</source>
        <translation>Die Zwischenablage enthält eine %1 x %2-Tabelle; eingefügt wurden nur die %3 x %4 Einträge oben links.</translation>
    </message>
    <message>
        <source>Read integers beyond 32 bits as floating point</source>
        <translation>Ganze Zahlen über 32 Bit als Gleitkommazahlen lesen</translation>
    </message>
    <message>
        <source>Exact fractions (p/q, for Tessarin to read back)</source>
        <translation>Exakte Brüche (p/q, zum Wiedereinlesen in Tessarin)</translation>
    </message>
    <message>
        <source>%1 is a directory, not a matrix file.</source>
        <translation>%1 ist ein Ordner, keine Matrixdatei.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is too large for a matrix (over 1 MiB).</source>
        <translation>%1 ist zu groß für eine Matrix (über 1 MiB).</translation>
    </message>
    <message>
        <source>To read such entries as the nearest floating point number, tick “Read integers beyond 32 bits as floating point” in the Import dialog.</source>
        <translation>Um solche Einträge als nächstgelegene Gleitkommazahl zu lesen, kreuzen Sie im Importdialog „Ganze Zahlen über 32 Bit als Gleitkommazahlen lesen“ an.</translation>
    </message>
    <message numerus="yes">
        <source>%n fraction(s) without an exact decimal written as the nearest double.</source>
        <translation>
            <numerusform>%n Bruch ohne exakte Dezimaldarstellung als nächstgelegene Gleitkommazahl geschrieben.</numerusform>
            <numerusform>%n Brüche ohne exakte Dezimaldarstellung als nächstgelegene Gleitkommazahlen geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The grid holds no matrix.</source>
        <translation>Das Raster enthält keine Matrix.</translation>
    </message>
    <message>
        <source>Not applied: %1.</source>
        <translation>Nicht angewendet: %1.</translation>
    </message>
    <message>
        <source>Not applied: an entry of the result does not fit the workbook&apos;s 32-bit fractions.</source>
        <translation>Nicht angewendet: Ein Eintrag des Ergebnisses passt nicht in die 32-Bit-Brüche der Arbeitsmappe.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3 is read as the complex number %4 %5 %6i.

In the grid a comma separates the real part of a number from its imaginary part. Type two and a half as 2.5, with a point.

This is said only once.</source>
        <translation>Zeile %1, Spalte %2: %3 wird als die komplexe Zahl %4 %5 %6i gelesen.

Im Raster trennt ein Komma den Realteil einer Zahl von ihrem Imaginärteil. Zweieinhalb geben Sie als 2.5 ein, mit Punkt.

Dieser Hinweis erscheint nur einmal.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Matrices</source>
        <translation>Matrizen</translation>
    </message>
</context>
<context>
    <name>CMathDlg</name>
    <message>
        <source>Math</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Source 1:</source>
        <translation>Operand 1:</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>M&amp;inus</source>
        <translation>M&amp;inus</translation>
    </message>
    <message>
        <source>&amp;Multiply</source>
        <translation>&amp;Mal</translation>
    </message>
    <message>
        <source>Source 2:</source>
        <translation>Operand 2:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Source 1</source>
        <translation>Operand 1</translation>
    </message>
    <message>
        <source>Source 2</source>
        <translation>Operand 2</translation>
    </message>
</context>
<context>
    <name>COwnStepsWindow</name>
    <message>
        <source>My Row Operations</source>
        <translation>Meine Zeilenoperationen</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Als &amp;LaTeX kopieren</translation>
    </message>
    <message>
        <source>The grid holds no matrix.</source>
        <translation>Das Raster enthält keine Matrix.</translation>
    </message>
    <message>
        <source>The grid is in reduced row echelon form.</source>
        <translation>Das Raster ist in reduzierter Zeilenstufenform.</translation>
    </message>
    <message>
        <source>The grid is in row echelon form, not yet reduced.</source>
        <translation>Das Raster ist in Zeilenstufenform, aber noch nicht reduziert.</translation>
    </message>
    <message>
        <source>The grid is not yet in row echelon form.</source>
        <translation>Das Raster ist noch nicht in Zeilenstufenform.</translation>
    </message>
    <message>
        <source>The determinant&apos;s factor so far is %1: det(start) = det(grid) / %2.</source>
        <translation>Der Faktor der Determinante ist bisher %1: det(Start) = det(Raster) / %2.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>No row operations yet: Operations &gt; Row Operation applies one to the grid.</source>
        <translation>Noch keine Zeilenoperationen: Operationen &gt; Zeilenoperation wendet eine auf das Raster an.</translation>
    </message>
    <message>
        <source>Row operations</source>
        <translation>Zeilenoperationen</translation>
    </message>
</context>
<context>
    <name>CPowerDlg</name>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>A to the power &amp;K:</source>
        <translation>A hoch &amp;K:</translation>
    </message>
    <message>
        <source>A whole number. K = 0 gives the identity; K &lt; 0 a power of the inverse.</source>
        <translation>Eine ganze Zahl. K = 0 ergibt die Einheitsmatrix, K &lt; 0 eine Potenz der Inversen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>CRowOperationDlg</name>
    <message>
        <source>Row Operation</source>
        <translation>Zeilenoperation</translation>
    </message>
    <message>
        <source>R3 &lt;- R3 - 3 R1</source>
        <translation>R3 &lt;- R3 - 3 R1</translation>
    </message>
    <message>
        <source>Swap: R1 &lt;-&gt; R3   Scale: R2 &lt;- (1/2) R2 or R2 &lt;- R2 / 2   Add a multiple: R3 &lt;- R3 - 3 R1</source>
        <translation>Vertauschen: R1 &lt;-&gt; R3   Multiplizieren: R2 &lt;- (1/2) R2 oder R2 &lt;- R2 / 2   Vielfaches addieren: R3 &lt;- R3 - 3 R1</translation>
    </message>
    <message>
        <source>Swap two rows</source>
        <translation>Zwei Zeilen vertauschen</translation>
    </message>
    <message>
        <source>Scale a row</source>
        <translation>Eine Zeile mit einer Zahl multiplizieren</translation>
    </message>
    <message>
        <source>Add a multiple of a row</source>
        <translation>Ein Vielfaches einer Zeile addieren</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>R%1</translation>
    </message>
    <message>
        <source>&amp;With row:</source>
        <translation>&amp;Mit Zeile:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Operation:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>&amp;Row:</source>
        <translation>&amp;Zeile:</translation>
    </message>
    <message>
        <source>&amp;Factor:</source>
        <translation>&amp;Faktor:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>An&amp;wenden</translation>
    </message>
</context>
<context>
    <name>CScalarDlg</name>
    <message>
        <source>Scalar Multiply</source>
        <translation>Skalarmultiplikation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Multiplizieren mit:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Multiply by</source>
        <translation>Multiplizieren mit</translation>
    </message>
</context>
<context>
    <name>CSolveDlg</name>
    <message>
        <source>Solve A X = B</source>
        <translation>A X = B lösen</translation>
    </message>
    <message>
        <source>&amp;B:</source>
        <translation>&amp;B:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>A: the matrix in the grid [%1x%2]</source>
        <translation>A: die Matrix im Raster [%1x%2]</translation>
    </message>
    <message>
        <source>No stored matrix has as many rows as A (%1): store B with Update first.</source>
        <translation>Keine gespeicherte Matrix hat so viele Zeilen wie A (%1): Speichern Sie B zuerst mit Übernehmen.</translation>
    </message>
    <message>
        <source>B: a stored matrix with as many rows as A (%1).</source>
        <translation>B: eine gespeicherte Matrix mit so vielen Zeilen wie A (%1).</translation>
    </message>
</context>
<context>
    <name>CStepsWindow</name>
    <message>
        <source>Show Steps</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Operation:</translation>
    </message>
    <message>
        <source>Row Reduce</source>
        <translation>Zeilenreduktion</translation>
    </message>
    <message>
        <source>Row Echelon Reduce</source>
        <translation>Zeilenstufenform</translation>
    </message>
    <message>
        <source>Row Canonical Reduce</source>
        <translation>Reduzierte Zeilenstufenform</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Determinant by Row Reduction</source>
        <translation>Determinante durch Zeilenoperationen</translation>
    </message>
    <message>
        <source>Determinant along the Line with Most Zeros</source>
        <translation>Determinante nach der Zeile oder Spalte mit den meisten Nullen</translation>
    </message>
    <message>
        <source>&amp;K:</source>
        <translation>&amp;K:</translation>
    </message>
    <message>
        <source>&amp;B:</source>
        <translation>&amp;B:</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Als &amp;LaTeX kopieren</translation>
    </message>
    <message>
        <source>Choose B: a stored matrix with as many rows as A (%1).</source>
        <translation>Wählen Sie B: eine gespeicherte Matrix mit so vielen Zeilen wie A (%1).</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The workbook&apos;s 32-bit fractions overflow from step %1 on (%2), so %3 stops with a warning there. The steps below are exact.</source>
        <translation>Die 32-Bit-Brüche der Arbeitsmappe laufen ab Schritt %1 (%2) über, deshalb bricht %3 dort mit einer Warnung ab. Die Schritte unten sind exakt.</translation>
    </message>
    <message>
        <source>The workbook&apos;s 32-bit fractions overflow in %1, so it stops with a warning. The steps below are exact.</source>
        <translation>Die 32-Bit-Brüche der Arbeitsmappe laufen bei %1 über, deshalb bricht die Berechnung mit einer Warnung ab. Die Schritte unten sind exakt.</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new workbook</source>
        <translation>Eine neue Arbeitsmappe anlegen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing workbook</source>
        <translation>Eine vorhandene Arbeitsmappe öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the workbook</source>
        <translation>Die Arbeitsmappe speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the workbook under a new name</source>
        <translation>Die Arbeitsmappe unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>Read the workbook again from its file, as another program left it</source>
        <translation>Die Arbeitsmappe erneut aus ihrer Datei lesen, so wie ein anderes Programm sie hinterlassen hat</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Read a CSV, TSV or Matrix Market file into the grid</source>
        <translation>Eine CSV-, TSV- oder Matrix-Market-Datei in das Raster einlesen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Write the matrix in the grid as CSV, TSV, LaTeX or Matrix Market</source>
        <translation>Die Matrix im Raster als CSV, TSV, LaTeX oder Matrix Market schreiben</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this workbook</source>
        <translation>Diese Arbeitsmappe öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit Tessarin; prompts to save the workbook</source>
        <translation>Tessarin beenden; fragt, ob die Arbeitsmappe gespeichert werden soll</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change in the field</source>
        <translation>Die letzte Änderung im Feld rückgängig machen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Den Text der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Copy &amp;Matrix</source>
        <translation>&amp;Matrix kopieren</translation>
    </message>
    <message>
        <source>Copy the whole matrix as text, a table and LaTeX</source>
        <translation>Die ganze Matrix als Text, Tabelle und LaTeX kopieren</translation>
    </message>
    <message>
        <source>Paste M&amp;atrix</source>
        <translation>Matri&amp;x einfügen</translation>
    </message>
    <message>
        <source>Replace the grid with a table from the clipboard</source>
        <translation>Das Raster durch eine Tabelle aus der Zwischenablage ersetzen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Set Undefined</source>
        <translation>&amp;Undefiniert setzen</translation>
    </message>
    <message>
        <source>Make the selected matrix undefined</source>
        <translation>Die ausgewählte Matrix undefiniert machen</translation>
    </message>
    <message>
        <source>&amp;Clone...</source>
        <translation>&amp;Klonen...</translation>
    </message>
    <message>
        <source>Copy the selected matrix to another matrix</source>
        <translation>Die ausgewählte Matrix in eine andere Matrix kopieren</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Copy the values in the edit boxes to the selected matrix</source>
        <translation>Die Werte der Eingabefelder in die ausgewählte Matrix übernehmen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the last updated matrix</source>
        <translation>Die zuletzt übernommene Matrix wiederherstellen</translation>
    </message>
    <message>
        <source>Convert to Floating &amp;Point</source>
        <translation>In &amp;Gleitkommazahlen umwandeln</translation>
    </message>
    <message>
        <source>Change all of the fraction elements into floating point numbers</source>
        <translation>Alle Brüche in Gleitkommazahlen umwandeln</translation>
    </message>
    <message>
        <source>Convert to &amp;Fraction</source>
        <translation>In &amp;Brüche umwandeln</translation>
    </message>
    <message>
        <source>Convert all integer complex numbers into fractions</source>
        <translation>Alle ganzzahligen komplexen Zahlen in Brüche umwandeln</translation>
    </message>
    <message>
        <source>Fill Identit&amp;y</source>
        <translation>Mit &amp;Einheitsmatrix füllen</translation>
    </message>
    <message>
        <source>Change the selected matrix into the identity matrix</source>
        <translation>Die ausgewählte Matrix zur Einheitsmatrix machen</translation>
    </message>
    <message>
        <source>Fill &amp;Zero</source>
        <translation>Mit &amp;Nullmatrix füllen</translation>
    </message>
    <message>
        <source>Change the selected matrix into the zero matrix</source>
        <translation>Die ausgewählte Matrix zur Nullmatrix machen</translation>
    </message>
    <message>
        <source>&amp;Negate</source>
        <translation>Ne&amp;gieren</translation>
    </message>
    <message>
        <source>Negate the selected matrix</source>
        <translation>Die ausgewählte Matrix negieren</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transponieren</translation>
    </message>
    <message>
        <source>Compute the transpose of the selected matrix</source>
        <translation>Die Transponierte der ausgewählten Matrix berechnen</translation>
    </message>
    <message>
        <source>&amp;Row Reduce</source>
        <translation>&amp;Zeilenreduktion</translation>
    </message>
    <message>
        <source>Row reduce the selected matrix</source>
        <translation>Die ausgewählte Matrix durch Zeilenoperationen reduzieren</translation>
    </message>
    <message>
        <source>Row &amp;Echelon Reduce</source>
        <translation>Auf Zeilen&amp;stufenform bringen</translation>
    </message>
    <message>
        <source>Reduce the selected matrix to echelon form</source>
        <translation>Die ausgewählte Matrix auf Zeilenstufenform bringen</translation>
    </message>
    <message>
        <source>Row &amp;Canonical Reduce</source>
        <translation>Auf &amp;reduzierte Zeilenstufenform bringen</translation>
    </message>
    <message>
        <source>Reduce the current matrix to row canonical form</source>
        <translation>Die aktuelle Matrix auf reduzierte Zeilenstufenform bringen</translation>
    </message>
    <message>
        <source>&amp;Inverse</source>
        <translation>&amp;Inverse</translation>
    </message>
    <message>
        <source>Compute the inverse of the current matrix</source>
        <translation>Die Inverse der aktuellen Matrix berechnen</translation>
    </message>
    <message>
        <source>&amp;Determinant</source>
        <translation>&amp;Determinante</translation>
    </message>
    <message>
        <source>Compute the determinant of the current matrix</source>
        <translation>Die Determinante der aktuellen Matrix berechnen</translation>
    </message>
    <message>
        <source>Conj&amp;ugate</source>
        <translation>&amp;Konjugieren</translation>
    </message>
    <message>
        <source>Compute the complex conjugate of the selected matrix</source>
        <translation>Die komplex Konjugierte der ausgewählten Matrix berechnen</translation>
    </message>
    <message>
        <source>Show &amp;Steps...</source>
        <translation>Rechen&amp;weg anzeigen...</translation>
    </message>
    <message>
        <source>Show the work of a reduction, the inverse or the determinant, step by step</source>
        <translation>Den Rechenweg einer Reduktion, der Inversen oder der Determinante Schritt für Schritt zeigen</translation>
    </message>
    <message>
        <source>E&amp;xact Result...</source>
        <translation>E&amp;xaktes Ergebnis...</translation>
    </message>
    <message>
        <source>Show the exact result of the last operation, which overflowed</source>
        <translation>Das exakte Ergebnis der letzten Operation zeigen, die übergelaufen ist</translation>
    </message>
    <message>
        <source>Row &amp;Operation...</source>
        <translation>Zeilen&amp;operation...</translation>
    </message>
    <message>
        <source>Swap, scale or add a multiple of a row of the current matrix, as typed</source>
        <translation>Zeilen der aktuellen Matrix vertauschen, mit einer Zahl multiplizieren oder ein Vielfaches addieren, wie eingegeben</translation>
    </message>
    <message>
        <source>&amp;My Row Operations...</source>
        <translation>&amp;Meine Zeilenoperationen...</translation>
    </message>
    <message>
        <source>Show the row operations applied to the current matrix so far</source>
        <translation>Die bisher auf die aktuelle Matrix angewendeten Zeilenoperationen zeigen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Addieren...</translation>
    </message>
    <message>
        <source>Add two matrices together</source>
        <translation>Zwei Matrizen addieren</translation>
    </message>
    <message>
        <source>&amp;Subtract...</source>
        <translation>&amp;Subtrahieren...</translation>
    </message>
    <message>
        <source>Subtract two matrices</source>
        <translation>Zwei Matrizen subtrahieren</translation>
    </message>
    <message>
        <source>&amp;Multiply...</source>
        <translation>&amp;Multiplizieren...</translation>
    </message>
    <message>
        <source>Multiply two matrices together</source>
        <translation>Zwei Matrizen multiplizieren</translation>
    </message>
    <message>
        <source>M&amp;ultiply by a scalar...</source>
        <translation>Mit einem S&amp;kalar multiplizieren...</translation>
    </message>
    <message>
        <source>Multiply the selected matrix by a scalar</source>
        <translation>Die ausgewählte Matrix mit einem Skalar multiplizieren</translation>
    </message>
    <message>
        <source>&amp;Rank and Nullity</source>
        <translation>&amp;Rang und Defekt</translation>
    </message>
    <message>
        <source>Compute the rank and the nullity of the current matrix</source>
        <translation>Rang und Defekt der aktuellen Matrix berechnen</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Spur</translation>
    </message>
    <message>
        <source>Compute the sum of the diagonal of the current matrix</source>
        <translation>Die Summe der Diagonale der aktuellen Matrix berechnen</translation>
    </message>
    <message>
        <source>&amp;Power...</source>
        <translation>&amp;Potenz...</translation>
    </message>
    <message>
        <source>Raise the current matrix to an integer power</source>
        <translation>Die aktuelle Matrix mit einer ganzen Zahl potenzieren</translation>
    </message>
    <message>
        <source>&amp;Null Space</source>
        <translation>&amp;Nullraum (Kern)</translation>
    </message>
    <message>
        <source>Find a basis of the solutions of A x = 0 for the current matrix A</source>
        <translation>Eine Basis der Lösungen von A x = 0 für die aktuelle Matrix A bestimmen</translation>
    </message>
    <message>
        <source>&amp;Column Space</source>
        <translation>Spa&amp;ltenraum</translation>
    </message>
    <message>
        <source>Find a basis of the column space of the current matrix</source>
        <translation>Eine Basis des Spaltenraums der aktuellen Matrix bestimmen</translation>
    </message>
    <message>
        <source>Ro&amp;w Space</source>
        <translation>&amp;Zeilenraum</translation>
    </message>
    <message>
        <source>Find a basis of the row space of the current matrix</source>
        <translation>Eine Basis des Zeilenraums der aktuellen Matrix bestimmen</translation>
    </message>
    <message>
        <source>&amp;Solve A X = B...</source>
        <translation>&amp;Gleichungssystem A X = B lösen...</translation>
    </message>
    <message>
        <source>Solve A X = B for the current matrix A and a stored matrix B</source>
        <translation>A X = B für die aktuelle Matrix A und eine gespeicherte Matrix B lösen</translation>
    </message>
    <message>
        <source>&amp;LU Factorization</source>
        <translation>L&amp;U-Zerlegung</translation>
    </message>
    <message>
        <source>Factor the current matrix as P A = L U</source>
        <translation>Die aktuelle Matrix als P A = L U zerlegen</translation>
    </message>
    <message>
        <source>&amp;Eigenvalues and Eigenvectors</source>
        <translation>&amp;Eigenwerte und Eigenvektoren</translation>
    </message>
    <message>
        <source>Find the eigenvalues of the current matrix and a basis of each eigenspace</source>
        <translation>Die Eigenwerte der aktuellen Matrix und eine Basis jedes Eigenraums bestimmen</translation>
    </message>
    <message>
        <source>C&amp;haracteristic Polynomial</source>
        <translation>&amp;Charakteristisches Polynom</translation>
    </message>
    <message>
        <source>Find det(xI - A), its factors and the minimal polynomial of the current matrix</source>
        <translation>det(xI - A), seine Faktoren und das Minimalpolynom der aktuellen Matrix bestimmen</translation>
    </message>
    <message>
        <source>&amp;Diagonalize</source>
        <translation>&amp;Diagonalisieren</translation>
    </message>
    <message>
        <source>Write the current matrix as P D P^-1 with D diagonal, or say why it cannot be</source>
        <translation>Die aktuelle Matrix als P D P^-1 mit diagonalem D schreiben oder sagen, warum das nicht geht</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>List the help topics</source>
        <translation>Die Hilfethemen auflisten</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>How to use the help</source>
        <translation>Wie man die Hilfe benutzt</translation>
    </message>
    <message>
        <source>&amp;About Tessarin 1.0</source>
        <translation>Ü&amp;ber Tessarin 1.0</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version</source>
        <translation>Name und Version des Programms anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show help for the current task</source>
        <translation>Hilfe zur aktuellen Aufgabe anzeigen</translation>
    </message>
    <message>
        <source>Help on a Command or Window</source>
        <translation>Hilfe zu einem Befehl oder Fenster</translation>
    </message>
    <message>
        <source>Show help for a command or part of the window you click</source>
        <translation>Hilfe zu dem Befehl oder Fensterteil anzeigen, den Sie anklicken</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hilfeindex</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Move to the next pane</source>
        <translation>Zum nächsten Bereich wechseln</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Move to the previous pane</source>
        <translation>Zum vorherigen Bereich wechseln</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Matrix</source>
        <translation>&amp;Matrix</translation>
    </message>
    <message>
        <source>&amp;Operations</source>
        <translation>&amp;Operationen</translation>
    </message>
    <message>
        <source>Ma&amp;th</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>Ana&amp;lyse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>EigenText</name>
    <message>
        <source>start: A - aI</source>
        <translation>Start: A - aI</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>factors over the rationals: %1</source>
        <translation>Faktoren über den rationalen Zahlen: %1</translation>
    </message>
    <message>
        <source>a = %1, the root of %2</source>
        <translation>a = %1, die Nullstelle von %2</translation>
    </message>
    <message>
        <source>a = %1, a root of %2 (for the other root, change the sign of the square root)</source>
        <translation>a = %1, eine Nullstelle von %2 (für die andere Nullstelle das Vorzeichen der Wurzel ändern)</translation>
    </message>
    <message>
        <source>a = any root of %1 (the entries below are exact in a)</source>
        <translation>a = eine beliebige Nullstelle von %1 (die Einträge unten sind exakt in a)</translation>
    </message>
    <message>
        <source>pivot columns: %1; free columns: %2</source>
        <translation>Pivotspalten: %1; freie Spalten: %2</translation>
    </message>
    <message>
        <source>x%1 = 1, the other free variables 0: eigenvector v, and A v = a v holds exactly</source>
        <translation>x%1 = 1, die anderen freien Variablen 0: Eigenvektor v, und A v = a v gilt exakt</translation>
    </message>
</context>
<context>
    <name>EntryRefusal</name>
    <message>
        <source>has a zero denominator</source>
        <translation>hat den Nenner null</translation>
    </message>
    <message>
        <source>is beyond the range of floating point numbers (about 1.8e308 at most), which the grid reads as infinity</source>
        <translation>liegt außerhalb des Bereichs der Gleitkommazahlen (höchstens etwa 1.8e308), das Raster liest sie als unendlich</translation>
    </message>
    <message>
        <source>is not a number (the forms are 3, -7, 2/4, 2.5, 1e-3, 1+2i and 1,2)</source>
        <translation>ist keine Zahl (die Formen sind 3, -7, 2/4, 2.5, 1e-3, 1+2i und 1,2)</translation>
    </message>
    <message>
        <source>holds blanks, which the grid does not read; write %1</source>
        <translation>enthält Leerzeichen, die das Raster nicht liest; schreiben Sie %1</translation>
    </message>
    <message>
        <source>is read as a real number by the grid; for an imaginary number write %1</source>
        <translation>wird vom Raster als reelle Zahl gelesen; für eine imaginäre Zahl schreiben Sie %1</translation>
    </message>
    <message>
        <source>has no digits before the i; write %1</source>
        <translation>hat keine Ziffern vor dem i; schreiben Sie %1</translation>
    </message>
    <message>
        <source>has a signed exponent in its imaginary part, which the grid reads as the part&apos;s sign; write %1</source>
        <translation>hat im Imaginärteil einen Exponenten mit Vorzeichen, das das Raster als Vorzeichen des Teils liest; schreiben Sie %1</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>%1: the quote is not closed on its line</source>
        <translation>%1: das Anführungszeichen wird in seiner Zeile nicht geschlossen</translation>
    </message>
    <message>
        <source>%1: text follows the closing quote</source>
        <translation>%1: auf das schließende Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>could be a whole number with thousands points or a decimal, and this file has nothing that tells: refused rather than guessed (write it without grouping, or with a decimal comma)</source>
        <translation>kann eine ganze Zahl mit Tausenderpunkten oder eine Dezimalzahl sein, und nichts in dieser Datei entscheidet es: abgelehnt statt geraten (schreiben Sie sie ohne Gruppierung oder mit Dezimalkomma)</translation>
    </message>
    <message>
        <source>has a point, but this file writes decimal commas: is it a thousands separator? Refused</source>
        <translation>hat einen Punkt, aber diese Datei schreibt Dezimalkommas: ist es ein Tausendertrennzeichen? Abgelehnt</translation>
    </message>
    <message>
        <source>has a comma inside the number: a thousands separator, a decimal comma or a complex pair? Refused rather than guessed</source>
        <translation>hat ein Komma in der Zahl: ein Tausendertrennzeichen, ein Dezimalkomma oder ein komplexes Paar? Abgelehnt statt geraten</translation>
    </message>
    <message>
        <source>%1 holds no matrix</source>
        <translation>%1 enthält keine Matrix</translation>
    </message>
    <message>
        <source>%1 has more than 8 fields; a slot holds at most 8 x 8</source>
        <translation>%1 hat mehr als 8 Felder; ein Platz fasst höchstens 8 x 8</translation>
    </message>
    <message>
        <source>%1 has more than 8 rows; a slot holds at most 8 x 8</source>
        <translation>%1 hat mehr als 8 Zeilen; ein Platz fasst höchstens 8 x 8</translation>
    </message>
    <message>
        <source>%1 has %2 fields, line %3 has %4</source>
        <translation>%1 hat %2 Felder, Zeile %3 hat %4</translation>
    </message>
    <message>
        <source>%1 holds a %2 x %3 matrix; a slot holds at most 8 x 8</source>
        <translation>%1 enthält eine %2 x %3-Matrix; ein Platz fasst höchstens 8 x 8</translation>
    </message>
    <message>
        <source>%1 line %2 field %3</source>
        <translation>%1 Zeile %2 Feld %3</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 Zeile %2</translation>
    </message>
    <message>
        <source>%1 begins with a UTF-16 byte-order mark but ends in half a character</source>
        <translation>%1 beginnt mit einer UTF-16-Bytereihenfolgemarke, endet aber mitten in einem Zeichen</translation>
    </message>
    <message>
        <source>%1 is a Tessarin workbook, not a CSV, TSV or Matrix Market file; use it with -w</source>
        <translation>%1 ist eine Tessarin-Arbeitsmappe, keine CSV-, TSV- oder Matrix-Market-Datei; verwenden Sie sie mit -w</translation>
    </message>
    <message>
        <source>%1 is not a text file (CSV, TSV or Matrix Market)</source>
        <translation>%1 ist keine Textdatei (CSV, TSV oder Matrix Market)</translation>
    </message>
    <message>
        <source>%1 begins with &apos;%&apos; but not with a %%MatrixMarket line</source>
        <translation>%1 beginnt mit &apos;%&apos;, aber nicht mit einer %%MatrixMarket-Zeile</translation>
    </message>
    <message>
        <source>%1: %2 is not an integer</source>
        <translation>%1: %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: the %%MatrixMarket line needs four words: matrix, array or coordinate, the field and the symmetry</source>
        <translation>%1: die %%MatrixMarket-Zeile braucht vier Wörter: matrix, array oder coordinate, den Zahlbereich und die Symmetrie</translation>
    </message>
    <message>
        <source>%1 holds a Matrix Market %2, not a matrix</source>
        <translation>%1 enthält ein Matrix-Market-Objekt %2, keine Matrix</translation>
    </message>
    <message>
        <source>%1: unknown Matrix Market format %2 (array or coordinate)</source>
        <translation>%1: unbekanntes Matrix-Market-Format %2 (array oder coordinate)</translation>
    </message>
    <message>
        <source>%1: Matrix Market field %2 is not supported (real, integer or complex)</source>
        <translation>%1: der Matrix-Market-Zahlbereich %2 wird nicht unterstützt (real, integer oder complex)</translation>
    </message>
    <message>
        <source>%1: unknown Matrix Market symmetry %2</source>
        <translation>%1: unbekannte Matrix-Market-Symmetrie %2</translation>
    </message>
    <message>
        <source>%1 ends before the Matrix Market size line</source>
        <translation>%1 endet vor der Matrix-Market-Größenzeile</translation>
    </message>
    <message>
        <source>%1: the size line must be &apos;ROWS COLUMNS ENTRIES&apos;</source>
        <translation>%1: die Größenzeile muss &apos;ZEILEN SPALTEN EINTRÄGE&apos; lauten</translation>
    </message>
    <message>
        <source>%1: the size line must be &apos;ROWS COLUMNS&apos;</source>
        <translation>%1: die Größenzeile muss &apos;ZEILEN SPALTEN&apos; lauten</translation>
    </message>
    <message>
        <source>%1 holds an empty matrix</source>
        <translation>%1 enthält eine leere Matrix</translation>
    </message>
    <message>
        <source>%1: a %2 matrix must be square</source>
        <translation>%1: eine Matrix mit Symmetrie %2 muss quadratisch sein</translation>
    </message>
    <message>
        <source>%1: more entries than a %2 x %3 matrix has</source>
        <translation>%1: mehr Einträge, als eine %2 x %3-Matrix hat</translation>
    </message>
    <message>
        <source>%1 ends after %2 of its %3 entries</source>
        <translation>%1 endet nach %2 seiner %3 Einträge</translation>
    </message>
    <message>
        <source>%1: expected %2 numbers, found %3</source>
        <translation>%1: %2 Zahlen erwartet, %3 gefunden</translation>
    </message>
    <message>
        <source>%1: the position %2 lies outside the %3 x %4 matrix</source>
        <translation>%1: die Position %2 liegt außerhalb der %3 x %4-Matrix</translation>
    </message>
    <message>
        <source>%1: a skew-symmetric matrix has zeros on its diagonal</source>
        <translation>%1: eine schiefsymmetrische Matrix hat Nullen auf der Diagonalen</translation>
    </message>
    <message>
        <source>%1: a hermitian matrix has a real diagonal</source>
        <translation>%1: eine hermitesche Matrix hat eine reelle Diagonale</translation>
    </message>
    <message>
        <source>%1: a second entry for row %2, column %3</source>
        <translation>%1: ein zweiter Eintrag für Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1: more entries than the size line announces</source>
        <translation>%1: mehr Einträge, als die Größenzeile ankündigt</translation>
    </message>
    <message>
        <source>does not fit a fraction of 32-bit integers</source>
        <translation>passt in keinen Bruch aus 32-Bit-Ganzzahlen</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>has a zero denominator</source>
        <translation>hat den Nenner null</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>RowOperationText</name>
    <message>
        <source>write R1 &lt;-&gt; R2, R2 &lt;- (1/2) R2, R2 &lt;- R2 / 2 or R3 &lt;- R3 - 3 R1</source>
        <translation>schreiben Sie R1 &lt;-&gt; R2, R2 &lt;- (1/2) R2, R2 &lt;- R2 / 2 oder R3 &lt;- R3 - 3 R1</translation>
    </message>
    <message>
        <source>expected a row such as R2 at %1; %2</source>
        <translation>bei %1 wurde eine Zeile wie R2 erwartet; %2</translation>
    </message>
    <message>
        <source>a row is R and its number, such as R2; %1</source>
        <translation>eine Zeile ist R mit ihrer Nummer, etwa R2; %1</translation>
    </message>
    <message>
        <source>there is no row %1: the matrix has %2 row</source>
        <translation>es gibt keine Zeile %1: die Matrix hat %2 Zeile</translation>
    </message>
    <message>
        <source>there is no row %1: the matrix has %2 rows</source>
        <translation>es gibt keine Zeile %1: die Matrix hat %2 Zeilen</translation>
    </message>
    <message>
        <source>a &apos;(&apos; without its &apos;)&apos;</source>
        <translation>ein &apos;(&apos; ohne sein &apos;)&apos;</translation>
    </message>
    <message>
        <source>expected a number at %1; %2</source>
        <translation>bei %1 wurde eine Zahl erwartet; %2</translation>
    </message>
    <message>
        <source>the number %1 %2</source>
        <translation>die Zahl %1 %2</translation>
    </message>
    <message>
        <source>dividing by 0 is not a row operation</source>
        <translation>Division durch 0 ist keine Zeilenoperation</translation>
    </message>
    <message>
        <source>swapping a row with itself changes nothing: name two rows</source>
        <translation>eine Zeile mit sich selbst zu vertauschen ändert nichts: nennen Sie zwei Zeilen</translation>
    </message>
    <message>
        <source>%1 &lt;- ... %2 replaces a row by another; %3</source>
        <translation>%1 &lt;- ... %2 ersetzt eine Zeile durch eine andere; %3</translation>
    </message>
    <message>
        <source>scaling a row by 0 is not a row operation: it cannot be undone</source>
        <translation>eine Zeile mit 0 zu multiplizieren ist keine Zeilenoperation: sie lässt sich nicht rückgängig machen</translation>
    </message>
    <message>
        <source>expected + or - after %1; %2</source>
        <translation>nach %1 wurde + oder - erwartet; %2</translation>
    </message>
    <message>
        <source>the row that changes comes first, once: %1</source>
        <translation>die Zeile, die sich ändert, steht vorn, einmal: %1</translation>
    </message>
    <message>
        <source>unexpected %1 at the end; %2</source>
        <translation>unerwartetes %1 am Ende; %2</translation>
    </message>
    <message>
        <source>adding a multiple of a row to itself is not a row operation: it scales the row</source>
        <translation>ein Vielfaches einer Zeile zu ihr selbst zu addieren ist keine Zeilenoperation: es skaliert die Zeile</translation>
    </message>
    <message>
        <source>expected &lt;- or &lt;-&gt; after %1; %2</source>
        <translation>nach %1 wurde &lt;- oder &lt;-&gt; erwartet; %2</translation>
    </message>
    <message>
        <source>the factor does not fit the workbook&apos;s 32-bit fractions</source>
        <translation>der Faktor passt nicht in die 32-Bit-Brüche der Arbeitsmappe</translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>det = 0: the matrix is singular and has no inverse</source>
        <translation>det = 0: die Matrix ist singulär und hat keine Inverse</translation>
    </message>
    <message>
        <source>inverse = the reciprocal of the one entry</source>
        <translation>Inverse = der Kehrwert des einzigen Eintrags</translation>
    </message>
    <message>
        <source>cofactors: C(i,j) = (-1)^(i+j) det M(i,j)</source>
        <translation>Kofaktoren: C(i,j) = (-1)^(i+j) det M(i,j)</translation>
    </message>
    <message>
        <source>adjugate = transpose of the cofactors</source>
        <translation>Adjunkte = Transponierte der Kofaktoren</translation>
    </message>
    <message>
        <source>inverse = (1/det) adjugate = %1 adjugate</source>
        <translation>Inverse = (1/det) Adjunkte = %1 Adjunkte</translation>
    </message>
    <message>
        <source>expand along row %1, which has the most zeros (%2)</source>
        <translation>Entwicklung nach Zeile %1, die die meisten Nullen hat (%2)</translation>
    </message>
    <message>
        <source>expand along column %1, which has the most zeros (%2)</source>
        <translation>Entwicklung nach Spalte %1, die die meisten Nullen hat (%2)</translation>
    </message>
    <message>
        <source>%1: the matrix is triangular, no row swapped</source>
        <translation>%1: die Matrix ist eine Dreiecksmatrix, keine Zeile vertauscht</translation>
    </message>
    <message>
        <source>%1: the matrix is triangular, 1 row swap changed the sign</source>
        <translation>%1: die Matrix ist eine Dreiecksmatrix, 1 Zeilentausch hat das Vorzeichen gewechselt</translation>
    </message>
    <message>
        <source>%1: the matrix is triangular, %2 row swaps changed the sign %2 times</source>
        <translation>%1: die Matrix ist eine Dreiecksmatrix, %2 Zeilenvertauschungen haben das Vorzeichen %2-mal gewechselt</translation>
    </message>
    <message>
        <source>a zero row goes below the others</source>
        <translation>eine Nullzeile kommt unter die anderen</translation>
    </message>
    <message>
        <source>the leading entry of column %1 is in row %2, so it comes up to row %3</source>
        <translation>der führende Eintrag der Spalte %1 steht in Zeile %2, also rückt sie nach Zeile %3 hoch</translation>
    </message>
    <message>
        <source>clear column %1 below the pivot of row %2</source>
        <translation>Spalte %1 unterhalb des Pivots von Zeile %2 eliminieren</translation>
    </message>
    <message>
        <source>clear column %1 above the pivot of row %2</source>
        <translation>Spalte %1 oberhalb des Pivots von Zeile %2 eliminieren</translation>
    </message>
    <message>
        <source>scale the pivot of row %1 (column %2) to 1</source>
        <translation>das Pivot von Zeile %1 (Spalte %2) auf 1 skalieren</translation>
    </message>
    <message>
        <source>strike out row %1 and column %2</source>
        <translation>Zeile %1 und Spalte %2 streichen</translation>
    </message>
    <message>
        <source>each entry of row 1 times its cofactor, signs alternating</source>
        <translation>jeder Eintrag von Zeile 1 mal sein Kofaktor, mit wechselnden Vorzeichen</translation>
    </message>
    <message>
        <source>each nonzero entry of the line times its cofactor, sign (-1)^(i+j)</source>
        <translation>jeder von null verschiedene Eintrag der Linie mal sein Kofaktor, Vorzeichen (-1)^(i+j)</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Tessarin Version 1.0 </source>
        <translation>Tessarin Version 1.0 </translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>Wählen Sie ein Objekt, zu dem Sie Hilfe möchten</translation>
    </message>
    <message>
        <source>Tessarin 1.0</source>
        <translation>Tessarin 1.0</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>MATRIX Files (*.mtx)</source>
        <translation>MATRIX-Dateien (*.mtx)</translation>
    </message>
    <message>
        <source>Error:  The file you have selected to open was not created with Tessarin.</source>
        <translation>Fehler:  Die zum Öffnen gewählte Datei wurde nicht mit Tessarin erstellt.</translation>
    </message>
    <message>
        <source>Warning:  An integer computation has overflowed. The matrix computation should be repeated using floating point values.</source>
        <translation>Warnung:  Eine Ganzzahlberechnung ist übergelaufen. Die Matrixberechnung sollte mit Gleitkommazahlen wiederholt werden.</translation>
    </message>
    <message>
        <source>This matrix is singular (does not have an inverse).</source>
        <translation>Diese Matrix ist singulär (sie hat keine Inverse).</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save changes to %s?</source>
        <translation>Änderungen an %s speichern?</translation>
    </message>
    <message>
        <source>The file %s no longer exists. It has been removed from the recent file list.</source>
        <translation>Die Datei %s existiert nicht mehr. Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Determinant = %s</source>
        <translation>Determinante = %s</translation>
    </message>
    <message>
        <source>Tessarin Version 1.0</source>
        <translation>Tessarin Version 1.0</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Tessarin Help</source>
        <translation>Tessarin-Hilfe</translation>
    </message>
    <message>
        <source>%s has been changed by another program since it was opened or last saved.

Save anyway, replacing those changes, or reload it, discarding the changes made here?</source>
        <translation>%s wurde seit dem Öffnen oder letzten Speichern von einem anderen Programm geändert.

Trotzdem speichern und jene Änderungen ersetzen, oder neu laden und die hier gemachten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>%s is a Matrix Market file, not a workbook.

Import it into matrix %c?</source>
        <translation>%s ist eine Matrix-Market-Datei, keine Arbeitsmappe.

In Matrix %c importieren?</translation>
    </message>
    <message>
        <source>Import Matrix</source>
        <translation>Matrix importieren</translation>
    </message>
    <message>
        <source>Export Matrix</source>
        <translation>Matrix exportieren</translation>
    </message>
    <message>
        <source>Matrix Files (*.csv *.tsv *.txt *.mtx *.mm);;All Files (*)</source>
        <translation>Matrixdateien (*.csv *.tsv *.txt *.mtx *.mm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;TSV Files (*.tsv);;LaTeX Files (*.tex);;LaTeX Documents (*.tex);;Matrix Market Files (*.mtx)</source>
        <translation>CSV-Dateien (*.csv);;TSV-Dateien (*.tsv);;LaTeX-Dateien (*.tex);;LaTeX-Dokumente (*.tex);;Matrix-Market-Dateien (*.mtx)</translation>
    </message>
    <message>
        <source>Failed to export the matrix.</source>
        <translation>Die Matrix konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Row %d, column %d: %s

The grid reads it as %s.</source>
        <translation>Zeile %d, Spalte %d: %s

Das Raster liest den Eintrag als %s.</translation>
    </message>
    <message>
        <source>

One more entry is marked in the grid.</source>
        <translation>

Ein weiterer Eintrag ist im Raster markiert.</translation>
    </message>
    <message>
        <source>

%d more entries are marked in the grid.</source>
        <translation>

%d weitere Einträge sind im Raster markiert.</translation>
    </message>
    <message>
        <source>

Go on with the values the grid reads, or go back and correct the entry?</source>
        <translation>

Mit den Werten fortfahren, die das Raster liest, oder zurückgehen und den Eintrag korrigieren?</translation>
    </message>
    <message>
        <source>&amp;Go On</source>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <source>Go &amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Reload %s from disk, discarding the changes made here since it was opened or last saved?</source>
        <translation>%s neu vom Datenträger laden und die seit dem Öffnen oder letzten Speichern hier gemachten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>(Undefined)</source>
        <translation>(Undefiniert)</translation>
    </message>
</context>
</TS>
